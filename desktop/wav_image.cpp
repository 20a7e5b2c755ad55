#include "platform/wav_image.h"

#include <cstring>

#include "draw/little_endian.h"

namespace platform {

namespace {

constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr uint32_t FmtSize = 16;
constexpr uint16_t FormatPcm = 1;
constexpr int32_t SlowestRate = 4000;
constexpr int32_t FastestRate = 96000;

bool isTag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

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

bool readFormat(const uint8_t* fmt, WavSamples& samples) {
    uint16_t format = littleEndian16(fmt);
    uint16_t channels = littleEndian16(fmt + 2);
    uint32_t rate = littleEndian32(fmt + 4);
    uint16_t bits = littleEndian16(fmt + 14);
    if (format != FormatPcm || channels < 1 || channels > 2 || (bits != 8 && bits != 16) ||
        rate < SlowestRate || rate > FastestRate) {
        return false;
    }
    samples.sampleRate = static_cast<int32_t>(rate);
    samples.channels = channels;
    samples.bitsPerSample = bits;
    return true;
}

} // namespace

bool parseWavImage(const uint8_t* image, size_t size, WavSamples& samples) {
    samples = WavSamples{};
    if (image == nullptr || size < RiffHeaderSize + ChunkHeaderSize + FmtSize) {
        return false;
    }
    if (!isTag(image, "RIFF") || !isTag(image + 8, "WAVE") || !isTag(image + 12, "fmt ")) {
        return false;
    }
    uint64_t fmtSize = littleEndian32(image + 16);
    const uint8_t* fmt = image + RiffHeaderSize + ChunkHeaderSize;
    if (fmtSize < FmtSize || !readFormat(fmt, samples)) {
        return false;
    }
    // Chunks of odd size are followed by a pad byte.
    uint64_t at = RiffHeaderSize;
    uint64_t chunkSize = fmtSize;
    for (;;) {
        at += ChunkHeaderSize + chunkSize + (chunkSize & 1);
        if (at + ChunkHeaderSize > size) {
            return false;
        }
        chunkSize = littleEndian32(image + at + 4);
        if (isTag(image + at, "data")) {
            break;
        }
    }
    if (at + ChunkHeaderSize + chunkSize > size) {
        return false;
    }
    size_t frameBytes = static_cast<size_t>(samples.channels * samples.bitsPerSample / 8);
    samples.data = image + at + ChunkHeaderSize;
    samples.size = static_cast<size_t>(chunkSize) / frameBytes * frameBytes;
    return samples.size > 0;
}

std::vector<uint8_t> cleanWavImage(const WavSamples& samples) {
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

} // namespace platform
