// The samples of a WAV file image, found without trusting any of its sizes,
// and a clean file image of them for the mixer to decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct WavSamples {
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int32_t bitsPerSample = 0;
    const uint8_t* data = nullptr; // inside the image
    size_t size = 0;               // whole sample frames only
};

// Requires "RIFF", "WAVE" and "fmt " as the first chunk, plain PCM of 8 or
// 16 bits in one or two channels at a playable rate, and a "data" chunk
// that lies wholly inside the image, found by stepping from chunk header to
// chunk header.
bool parseWavImage(const uint8_t* image, size_t size, WavSamples& samples);

// "RIFF", "fmt " and "data" and nothing else, every size consistent.
std::vector<uint8_t> cleanWavImage(const WavSamples& samples);

} // namespace platform
