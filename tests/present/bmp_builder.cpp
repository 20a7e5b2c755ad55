#include "tests/present/bmp_builder.h"

namespace present_test {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

std::vector<uint8_t> makeBmp(int32_t width, int32_t height, const std::vector<uint32_t>& palette,
                             const std::function<uint8_t(int32_t x, int32_t y)>& paletteIndex) {
    const uint32_t rowBytes = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    const uint32_t pixelOffset = 14 + 40 + 4 * 256;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + pixelBytes);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 256);
    for (size_t i = 0; i < 256; i++) {
        const uint32_t colour = i < palette.size() ? palette[i] : 0;
        out.push_back(static_cast<uint8_t>(colour));
        out.push_back(static_cast<uint8_t>(colour >> 8));
        out.push_back(static_cast<uint8_t>(colour >> 16));
        out.push_back(0);
    }
    for (int32_t y = height - 1; y >= 0; y--) {
        for (int32_t x = 0; x < width; x++) {
            out.push_back(paletteIndex(x, y));
        }
        for (uint32_t pad = static_cast<uint32_t>(width); pad < rowBytes; pad++) {
            out.push_back(0);
        }
    }
    return out;
}

} // namespace present_test
