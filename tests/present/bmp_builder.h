// Small 8-bit palettised BMP file images made in memory, so the tests draw
// pictures whose every pixel they know.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace present_test {

// palette: 0xRRGGBB entries, at most 256; paletteIndex(x, y) picks each
// pixel, y counted from the top.
std::vector<uint8_t> makeBmp(int32_t width, int32_t height, const std::vector<uint32_t>& palette,
                             const std::function<uint8_t(int32_t x, int32_t y)>& paletteIndex);

} // namespace present_test
