// True-colour PNG pictures: the documentation's, and the desktop icons the
// asset generator draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/indexed_picture.h"

namespace docs {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<art::Colour8> pixels; // top row first

    RgbImage(int w, int h, art::Colour8 fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    art::Colour8& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const art::Colour8& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// The file image of a picture of 8-bit samples, top row first: 3 to a pixel
// (red, green, blue) or 4 (and alpha, not premultiplied).
std::vector<uint8_t> encodePng(int width, int height, int channels,
                               const std::vector<uint8_t>& samples);

void writePng(const std::string& path, const RgbImage& image);

} // namespace docs
