#include "present/wav_image.h"

#include <cstring>

#include "draw/little_endian.h"

namespace present {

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

bool readFormat(const uint8_t* fmt, platform::SoundSamples& samples) {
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

bool parseWavImage(const uint8_t* image, size_t size, platform::SoundSamples& samples) {
    samples = platform::SoundSamples{};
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

// A malformed image hands over no samples, which empties the number.
void loadSoundImage(int32_t number, const uint8_t* image, size_t size) {
    platform::SoundSamples samples{};
    if (!parseWavImage(image, size, samples)) {
        samples = platform::SoundSamples{};
    }
    platform::loadSound(number, samples);
}

} // namespace present
