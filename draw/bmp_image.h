// Windows BMP file images decoded into plain pixels. Damaged sizes must never
// make the decoder allocate or read beyond what the image holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace draw {

// width x height pixels 0x00RRGGBB, top row first, no padding.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// True for an uncompressed image of 1, 4, 8, 24 or 32 bits per pixel whose
// headers fit, whose sides are of a sane size and whose palette and pixel
// rows lie wholly inside the image.
bool bmpImageIsWhole(const uint8_t* image, size_t size);

// Bottom-up and top-down images alike. False, with `out` left empty, for an
// image that is not whole or has a pixel whose index lies past its palette.
bool decodeBmp(const uint8_t* image, size_t size, Picture& out);

} // namespace draw
