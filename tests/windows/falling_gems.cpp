// The gems of the falling block in a picture of the game read from the
// screen, found by their sprites as the game draws them: the keys test
// tells a turn of the block by them.
//
//   falling_gems PICTURE: PICTURE is 640 x 480 pixels, three bytes each
//   (red, green, blue). Prints the well column of the block's left gems and
//   the cells of the gem sheet that its four gems show, top left, top right,
//   bottom right and bottom left (for example "5 2 1 4 4"), and ends with 0;
//   ends with 1 when the well holds no whole block standing in its columns.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "tests/windows/screen_picture.h"

namespace {

using game::CellSize;

// The cells of the sheet before the grey gem: the coloured ones.
constexpr int32_t ColouredCells = present::SpriteGreyGem - present::SpriteGemBase;
// The leaves of the foreground may hide a little of a gem.
constexpr double Seen = 0.9;

struct Pixel {
    int32_t x, y;
    uint32_t colour;
};

struct Gem {
    int32_t cell, x, y;
    double seen;
};

// The sprite's own pixels: drawn keyed over two backgrounds, they are those
// both pictures share.
std::vector<Pixel> spritePixels(int32_t sprite) {
    std::vector<uint32_t> overBlack(size_t(CellSize) * CellSize);
    draw::clearScreen(0x000000);
    draw::drawSpriteKeyed(sprite, 0, 0);
    for (int32_t y = 0; y < CellSize; ++y) {
        for (int32_t x = 0; x < CellSize; ++x) {
            overBlack[size_t(y * CellSize + x)] = draw::readPixel(x, y);
        }
    }
    draw::clearScreen(0xFFFFFF);
    draw::drawSpriteKeyed(sprite, 0, 0);
    std::vector<Pixel> pixels;
    for (int32_t y = 0; y < CellSize; ++y) {
        for (int32_t x = 0; x < CellSize; ++x) {
            if (draw::readPixel(x, y) == overBlack[size_t(y * CellSize + x)]) {
                pixels.push_back({x, y, overBlack[size_t(y * CellSize + x)]});
            }
        }
    }
    return pixels;
}

double seenAt(const std::vector<uint32_t>& picture, const std::vector<Pixel>& sprite, int32_t x,
              int32_t y) {
    size_t matching = 0;
    for (const Pixel& pixel : sprite) {
        matching +=
            picture[size_t((y + pixel.y) * draw::ScreenWidth + x + pixel.x)] == pixel.colour;
    }
    return sprite.empty() ? 0.0 : double(matching) / double(sprite.size());
}

// Every gem in the well's columns, each at the height where it is seen
// best: a gem one pixel off still matches much of itself.
std::vector<Gem> gemsInWell(const std::vector<uint32_t>& picture) {
    std::vector<std::vector<Pixel>> sprites;
    for (int32_t cell = 0; cell < ColouredCells; ++cell) {
        sprites.push_back(spritePixels(present::SpriteGemBase + cell));
    }
    std::vector<Gem> gems;
    for (int32_t column = 0; column < game::WellColumns; ++column) {
        const int32_t x = game::WellOriginX + column * CellSize;
        for (int32_t y = game::WellOriginY;
             y <= game::WellOriginY + (game::WellRows - 1) * CellSize; ++y) {
            for (int32_t cell = 0; cell < ColouredCells; ++cell) {
                const double seen = seenAt(picture, sprites[size_t(cell)], x, y);
                if (seen < Seen) {
                    continue;
                }
                if (!gems.empty() && gems.back().x == x && y - gems.back().y < CellSize) {
                    if (seen > gems.back().seen) {
                        gems.back() = {cell, x, y, seen};
                    }
                } else {
                    gems.push_back({cell, x, y, seen});
                }
            }
        }
    }
    return gems;
}

const Gem* gemAt(const std::vector<Gem>& gems, int32_t x, int32_t y) {
    for (const Gem& gem : gems) {
        if (gem.x == x && gem.y == y) {
            return &gem;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<uint32_t> picture =
        argc == 2 ? screen_picture::read(argv[1]) : std::vector<uint32_t>{};
    if (picture.empty()) {
        std::fputs("usage: falling_gems PICTURE (640 x 480, RGB)\n", stderr);
        return 2;
    }
    app::startUp();
    const std::vector<Gem> gems = gemsInWell(picture);
    // The topmost two by two: landed gems lie below the falling block.
    const Gem* block[4] = {};
    for (const Gem& topLeft : gems) {
        const Gem* square[4] = {&topLeft, gemAt(gems, topLeft.x + CellSize, topLeft.y),
                                gemAt(gems, topLeft.x + CellSize, topLeft.y + CellSize),
                                gemAt(gems, topLeft.x, topLeft.y + CellSize)};
        const bool whole = square[1] != nullptr && square[2] != nullptr && square[3] != nullptr;
        if (whole && (block[0] == nullptr || topLeft.y < block[0]->y)) {
            std::copy(square, square + 4, block);
        }
    }
    if (block[0] != nullptr) {
        std::printf("%d %d %d %d %d\n", (block[0]->x - game::WellOriginX) / CellSize,
                    block[0]->cell, block[1]->cell, block[2]->cell, block[3]->cell);
        return 0;
    }
    return 1;
}
