// The game's pictures drawn the way the game draws them: cut into sprites,
// keyed on RGB(255, 0, 255) and composed into a frame of a game in progress.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/indexed_picture.h"
#include "tools/docs_renderer/png_file.h"

namespace docs {

struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<art::Colour8> pixels;
};

struct Pictures {
    Sprite sky, backdrop, foreground, gemSheet, digitSheet;
};

Sprite toSprite(const art::IndexedPicture& picture);
Sprite cut(const Sprite& sheet, int x, int y, int width, int height);
void draw(RgbImage& frame, const Sprite& sprite, int x, int y, bool keyed);

RgbImage composeScene(const Pictures& pictures);

} // namespace docs
