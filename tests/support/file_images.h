// Small BMP and WAV file images built in memory, in the layout of the game's
// own pictures and sounds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace file_images {

// An 8-bit palettised, uncompressed, bottom-up BMP; pixels are palette
// indices, top row first.
std::vector<uint8_t> makeBmp(int32_t width, int32_t height, const std::vector<uint32_t>& palette,
                             const std::vector<uint8_t>& pixels);

// A 24-bit uncompressed, bottom-up BMP; pixels are RGB colours (0xRRGGBB),
// top row first.
std::vector<uint8_t> makeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);

// An 8-bit mono PCM WAV: "RIFF", "fmt ", the chunks given in between,
// "data" (with its pad byte), and a LIST chunk last.
struct ExtraChunk {
    std::array<char, 4> tag;
    std::vector<uint8_t> body;
};
std::vector<uint8_t> makeWav(int32_t sampleRate, const std::vector<uint8_t>& samples,
                             const std::vector<ExtraChunk>& before = {});

} // namespace file_images
