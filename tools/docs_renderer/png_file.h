// Writes true-colour PNG pictures for the documentation.
#pragma once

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

void writePng(const std::string& path, const RgbImage& image);

} // namespace docs
