#include "desktop/clean_wav_image.h"

#include "draw/little_endian.h"

namespace {

constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr uint32_t FmtSize = 16;
constexpr uint16_t FormatPcm = 1;

} // namespace

namespace desktop {

std::vector<uint8_t> cleanWavImage(const platform::SoundSamples& samples) {
    uint32_t dataSize = static_cast<uint32_t>(samples.size);
    uint32_t pad = dataSize & 1;
    auto frameBytes = static_cast<uint16_t>(samples.channels * samples.bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(RiffHeaderSize + 2 * ChunkHeaderSize + FmtSize + dataSize + pad);
    putTag(out, "RIFF");
    putLittleEndian32(out,
                      static_cast<uint32_t>(4 + 2 * ChunkHeaderSize + FmtSize + dataSize + pad));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian32(out, FmtSize);
    putLittleEndian16(out, FormatPcm);
    putLittleEndian16(out, static_cast<uint16_t>(samples.channels));
    putLittleEndian32(out, static_cast<uint32_t>(samples.sampleRate));
    putLittleEndian32(out, static_cast<uint32_t>(samples.sampleRate) * frameBytes);
    putLittleEndian16(out, frameBytes);
    putLittleEndian16(out, static_cast<uint16_t>(samples.bitsPerSample));
    putTag(out, "data");
    putLittleEndian32(out, dataSize);
    out.insert(out.end(), samples.data, samples.data + samples.size);
    if (pad != 0) {
        out.push_back(samples.bitsPerSample == 8 ? 128 : 0);
    }
    return out;
}

} // namespace desktop
