#include "tests/present/bmp_builder.h"

#include "tests/support/file_images.h"

namespace present_test {

std::vector<uint8_t> makeBmp(int32_t width, int32_t height, const std::vector<uint32_t>& palette,
                             const std::function<uint8_t(int32_t x, int32_t y)>& paletteIndex) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; y++) {
        for (int32_t x = 0; x < width; x++) {
            pixels.push_back(paletteIndex(x, y));
        }
    }
    return file_images::makeBmp(width, height, palette, pixels);
}

} // namespace present_test
