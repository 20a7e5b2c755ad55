#include <algorithm>
#include <cmath>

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

namespace {

// The ruby of the theme icons, in units of the icon's side: the same slanted
// gem, its sides vertical and its top and bottom edges rising to the right,
// with room above its left end for the sparkle of its glint.
constexpr float gemLeft = 0.06f, gemWidth = 0.88f;
constexpr float gemRightTop = 0.045f, gemRise = 0.19f, gemHeight = 0.72f;
constexpr float bevelWidth = 0.1f;

// Where a point lies in the gem: across (0..1 left to right) and down
// (0..1 from the top edge above it to the bottom edge below it).
struct GemPoint {
    float across, down;
};

GemPoint onGem(float x, float y) {
    const float across = (x - gemLeft) / gemWidth;
    const float top = gemRightTop + gemRise * (1 - across);
    return {across, (y - top) / gemHeight};
}

bool inside(GemPoint p) {
    return p.across >= 0 && p.across <= 1 && p.down >= 0 && p.down <= 1;
}

// The face inside an outline of the given thickness, as distances from its
// four edges in icon units.
struct FaceDistances {
    float left, top, right, bottom;
};

FaceDistances faceDistances(GemPoint p, float outline) {
    const float x = p.across * gemWidth - outline, y = p.down * gemHeight - outline;
    const float w = gemWidth - 2 * outline, h = gemHeight - 2 * outline;
    return {x, y, w - x, h - y};
}

// The four bevel facets, lit from the upper left as on the game's gems.
Rgb themeBevel(const GemStyle& s, const FaceDistances& d) {
    const float edge = std::min({d.left, d.top, d.right, d.bottom});
    const float depth = edge / bevelWidth; // 0 at the outline, 1 at the table
    if (d.top == edge) {
        return mix(s.pale, s.light, 0.35f + 0.5f * depth);
    }
    if (d.left == edge) {
        return mix(s.light, s.mid, 0.2f + 0.5f * depth);
    }
    if (d.right == edge) {
        return mix(s.dark, s.mid, 0.15f + 0.3f * depth);
    }
    return mix(s.deep, s.dark, 0.2f + 0.6f * depth);
}

// The ruby's mark: a four-sided point whose ridges run to the table's
// corners.
Rgb themePyramid(const GemStyle& s, const FaceDistances& d) {
    const float halfWidth = (d.left + d.right) / 2 - bevelWidth;
    const float halfHeight = (d.top + d.bottom) / 2 - bevelWidth;
    const float dx = (d.left - d.right) / 2 / halfWidth;
    const float dy = (d.top - d.bottom) / 2 / halfHeight;
    if (std::abs(dy) >= std::abs(dx)) {
        return dy < 0 ? mix(s.mid, s.pale, 0.45f) : mix(s.dark, s.deep, 0.25f);
    }
    return dx < 0 ? mix(s.mid, s.light, 0.35f) : mix(s.mid, s.dark, 0.55f);
}

// The glint: a four-pointed sparkle over the gem's upper-left corner, its
// arms narrowing to points; a dark rim sets it off the gem and the desktop
// alike. 0 outside,
// 1 on the rim, 2 on the pale arms, 3 on the white core.
int sparkleAt(float x, float y, float rimWidth) {
    constexpr float cx = 0.19f, cy = 0.25f, reach = 0.17f;
    const float ax = std::abs(x - cx) / reach, ay = std::abs(y - cy) / reach;
    const float r = std::sqrt(ax) + std::sqrt(ay);
    if (r <= 0.55f) {
        return 3;
    }
    if (r <= 1.0f) {
        return 2;
    }
    return r <= 1.0f + rimWidth ? 1 : 0;
}

} // namespace

// The ruby drawn afresh at each size of the desktop's icon theme: its
// outline and the sparkle's rim keep their width in pixels at small sizes.
Canvas paintThemeIcon(int size, int subpixels) {
    const int pixels = size * subpixels;
    Canvas icon(pixels, pixels, rgb(255, 0, 255), true);
    const GemStyle ruby = gemStyle(1);
    const float outline = std::max(0.035f, 1.5f / float(size));
    const float rimWidth = std::max(0.12f, 2.5f / float(size));
    for (int py = 0; py < pixels; ++py) {
        for (int px = 0; px < pixels; ++px) {
            const float x = (float(px) + 0.5f) / float(pixels);
            const float y = (float(py) + 0.5f) / float(pixels);
            const int sparkle = sparkleAt(x, y, rimWidth);
            if (sparkle == 3) {
                icon.paint(px, py, rgb(255, 255, 255));
                continue;
            }
            if (sparkle == 2) {
                icon.paint(px, py, mix(ruby.pale, rgb(255, 255, 255), 0.5f));
                continue;
            }
            if (sparkle == 1) {
                icon.paint(px, py, mix(ruby.deep, rgb(33, 33, 33), 0.5f));
                continue;
            }
            const GemPoint p = onGem(x, y);
            if (!inside(p)) {
                continue;
            }
            const FaceDistances d = faceDistances(p, outline);
            if (std::min({d.left, d.top, d.right, d.bottom}) < 0) {
                icon.paint(px, py, rgb(33, 33, 33));
            } else if (std::min({d.left, d.top, d.right, d.bottom}) < bevelWidth) {
                icon.paint(px, py, themeBevel(ruby, d));
            } else {
                icon.paint(px, py, themePyramid(ruby, d));
            }
        }
    }
    return icon;
}

} // namespace art
