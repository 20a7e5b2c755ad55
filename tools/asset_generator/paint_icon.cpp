#include <algorithm>

#include "tools/asset_generator/gem_palette.h"
#include "tools/asset_generator/pictures.h"

namespace art {

namespace {

constexpr int iconSize = 32;
constexpr int rise = 7;  // the gem's slope, as in the game: 1 in 4
constexpr int side = 25; // height of its vertical sides
constexpr int left = 1;  // first column of the gem
constexpr int width = 30;

int iconTop(int x) {
    return rise - std::clamp((x - left) * (rise + 1) / width, 0, rise);
}

// Maps a face pixel of the small gem onto the full-size face (0..29): the
// bevels keep their look, only the table in between shrinks.
int toFullFace(int i, int n) {
    constexpr int bevel = 3;
    if (i < bevel) {
        return i * 5 / bevel;
    }
    if (i >= n - bevel) {
        return 29 - (n - 1 - i) * 5 / bevel;
    }
    return 5 + (i - bevel) * 19 / (n - 2 * bevel - 1);
}

} // namespace

// The game's ruby, a little smaller, on key colour.
Canvas paintIcon() {
    Canvas icon(iconSize, iconSize, rgb(255, 0, 255), true);
    const GemStyle ruby = gemStyle(1);
    for (int x = left; x < left + width; ++x) {
        for (int y = iconTop(x); y < iconTop(x) + side; ++y) {
            const int lx = x - left, ly = y - iconTop(x);
            if (lx < 2 || lx >= width - 2 || ly < 2 || ly >= side - 2) {
                icon.paint(x, y, rgb(33, 33, 33));
                continue;
            }
            const int u = toFullFace(lx - 2, width - 4);
            const int v = toFullFace(ly - 2, side - 4);
            icon.paint(x, y, gemGlint(u, v) ? rgb(255, 255, 255) : gemFaceColour(ruby, u, v));
        }
    }
    return icon;
}

} // namespace art
