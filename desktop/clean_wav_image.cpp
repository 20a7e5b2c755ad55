#include "desktop/clean_wav_image.h"

namespace {

constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr uint32_t FmtSize = 16;
constexpr uint16_t FormatPcm = 1;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

} // namespace

namespace desktop {

std::vector<uint8_t> cleanWavImage(const platform::SoundSamples& samples) {
    uint32_t dataSize = static_cast<uint32_t>(samples.size);
    uint32_t pad = dataSize & 1;
    auto frameBytes = static_cast<uint16_t>(samples.channels * samples.bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(RiffHeaderSize + 2 * ChunkHeaderSize + FmtSize + dataSize + pad);
    putTag(out, "RIFF");
    put32(out, static_cast<uint32_t>(4 + 2 * ChunkHeaderSize + FmtSize + dataSize + pad));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, FmtSize);
    put16(out, FormatPcm);
    put16(out, static_cast<uint16_t>(samples.channels));
    put32(out, static_cast<uint32_t>(samples.sampleRate));
    put32(out, static_cast<uint32_t>(samples.sampleRate) * frameBytes);
    put16(out, frameBytes);
    put16(out, static_cast<uint16_t>(samples.bitsPerSample));
    putTag(out, "data");
    put32(out, dataSize);
    out.insert(out.end(), samples.data, samples.data + samples.size);
    if (pad != 0) {
        out.push_back(samples.bitsPerSample == 8 ? 128 : 0);
    }
    return out;
}

} // namespace desktop
