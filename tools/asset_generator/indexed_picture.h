// A picture reduced to 256 palette colours, as the game's BMP files hold it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/asset_generator/canvas.h"

namespace art {

struct Colour8 {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour8&) const = default;
};

constexpr Colour8 keyColour{255, 0, 255};

// Red and blue of 248 or more with green below 8: on a 15- or 16-bit screen
// such a colour would merge with the key.
inline bool nearKey(Colour8 c) {
    return c.r >= 248 && c.b >= 248 && c.g < 8;
}

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::array<Colour8, 256> palette{};
    std::vector<uint8_t> indices; // top row first
};

// Reduces the canvas to at most 256 colours. Key pixels take `keyIndex`
// (-1: the picture has no key colour). The `exact` colours are kept exactly
// wherever they are painted.
IndexedPicture quantise(const Canvas& canvas, int keyIndex, const std::vector<Colour8>& exact);

} // namespace art
