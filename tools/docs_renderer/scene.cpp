#include "tools/docs_renderer/scene.h"

#include <cmath>
#include <string>

namespace docs {

namespace {

Sprite gem(const Pictures& p, int cell) {
    return cut(p.gemSheet, 34 * cell, 0, 34, 41);
}
Sprite digit(const Pictures& p, int d) {
    return cut(p.digitSheet, 32 * d, 0, 32, 34);
}

// The panel's number: centred on x + 96 for up to eight digits.
void drawNumber(RgbImage& frame, const Pictures& p, int x, int y, long value) {
    const std::string text = std::to_string(value);
    int first = x + 80;
    for (const long threshold : {9l, 99l, 999l, 9999l, 99999l, 999999l, 9999999l}) {
        if (value > threshold) {
            first -= 16;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        draw(frame, digit(p, text[i] - '0'), first + 32 * int(i), y, true);
    }
}

// A settled heap, high on the left where gems slide to, without runs of three.
constexpr int well[12][12] = {
    {0},
    {0},
    {0},
    {0},
    {0},
    {0},
    {3, 1},
    {1, 2, 4, 3},
    {4, 3, 2, 1, 3, 4},
    {2, 1, 3, 4, 1, 2, 3, 1},
    {3, 4, 1, 2, 4, 3, 1, 2, 4, 1},
    {1, 2, 3, 4, 2, 1, 4, 3, 1, 2, 4, 3},
};

// Lowest empty cell of a column, as the landing markers find it.
int markerY(int column) {
    int empty = 0;
    for (int row = 0; row < 12; ++row) {
        empty += well[row][column] == 0;
    }
    return 32 * empty - 64;
}

} // namespace

Sprite toSprite(const art::IndexedPicture& picture) {
    Sprite s{picture.width, picture.height, {}};
    for (const uint8_t index : picture.indices) {
        s.pixels.push_back(picture.palette[index]);
    }
    return s;
}

Sprite cut(const Sprite& sheet, int x, int y, int width, int height) {
    Sprite s{width, height, {}};
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            s.pixels.push_back(sheet.pixels[size_t(y + row) * sheet.width + x + col]);
        }
    }
    return s;
}

void draw(RgbImage& frame, const Sprite& sprite, int x, int y, bool keyed) {
    for (int row = 0; row < sprite.height; ++row) {
        for (int col = 0; col < sprite.width; ++col) {
            const int fx = x + col, fy = y + row;
            const art::Colour8 c = sprite.pixels[size_t(row) * sprite.width + col];
            if (fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height &&
                !(keyed && c == art::keyColour)) {
                frame.at(fx, fy) = c;
            }
        }
    }
}

RgbImage composeScene(const Pictures& p) {
    RgbImage frame(640, 480, {30, 120, 10});
    const float skyScroll = 120.0f;
    draw(frame, p.sky, int(std::nearbyint(skyScroll + 30)), 69, false);
    draw(frame, p.sky, int(std::nearbyint(skyScroll - 354)), 69, false);
    draw(frame, p.backdrop, 0, 0, true);
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            draw(frame, gem(p, well[row][column]), 29 + 32 * column, 68 + 32 * row, true);
        }
    }
    const int next[4] = {3, 1, 2, 4};
    const int slots[4][2] = {{500, 135}, {532, 135}, {532, 167}, {500, 167}};
    for (int i = 0; i < 4; ++i) {
        draw(frame, gem(p, next[i]), slots[i][0], slots[i][1], true);
    }
    const int blockX = 224, blockY = 104;
    const int block[4] = {2, 4, 1, 3};
    const int offsets[4][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    for (int i = 0; i < 4; ++i) {
        draw(frame, gem(p, block[i]), 29 + blockX + offsets[i][0], 68 + blockY + offsets[i][1],
             true);
    }
    drawNumber(frame, p, 430, 75, 25170);
    drawNumber(frame, p, 430, 300, 12840);
    drawNumber(frame, p, 430, 360, 143);
    drawNumber(frame, p, 430, 420, 4);
    // Two gems of an earlier match, still flying off.
    draw(frame, gem(p, 3), 118, 96, true);
    draw(frame, gem(p, 3), 160, 122, true);
    const Sprite marker = gem(p, 7);
    const int left = markerY(blockX / 32), right = markerY(blockX / 32 + 1);
    draw(frame, marker, blockX + 29, left + 68, true);
    draw(frame, marker, blockX + 61, right + 68, true);
    draw(frame, marker, blockX + 29, left + 100, true);
    draw(frame, marker, blockX + 61, right + 100, true);
    draw(frame, p.foreground, 0, 0, true);
    return frame;
}

} // namespace docs
