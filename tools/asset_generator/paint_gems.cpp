#include <algorithm>
#include <cmath>

#include "tools/asset_generator/gem_palette.h"
#include "tools/asset_generator/gem_shape.h"
#include "tools/asset_generator/pictures.h"

namespace art {

namespace {

constexpr Rgb outlineColour{33, 33, 33};
constexpr Rgb white{255, 255, 255};
constexpr int bevel = 5;
constexpr int last = gemFace - 1;

// The outer bevel: four facets, lit from the upper left.
Rgb bevelFacet(const GemStyle& s, int u, int v) {
    const int top = v, left = u, right = last - u, bottom = last - v;
    const int edge = std::min({top, left, right, bottom});
    const float depth = float(edge) / (bevel - 1); // 0 at the outline, 1 at the table
    if (top == edge && top <= right) {
        return mix(s.pale, s.light, 0.35f + 0.5f * depth);
    }
    if (left == edge && left < bottom) {
        return mix(s.light, s.mid, 0.2f + 0.5f * depth);
    }
    if (right == edge && right < bottom) {
        return mix(s.dark, s.mid, 0.15f + 0.3f * depth);
    }
    return mix(s.deep, s.dark, 0.2f + 0.6f * depth);
}

// 0 at the table's upper-left corner to 1 at its lower-right, the way the
// light falls across it; table coordinates from the centre of the table.
float towardLowerRight(float dx, float dy) {
    return std::clamp((dx + dy) / 20.0f * 0.5f + 0.5f, 0.0f, 1.0f);
}

// Inside the bevel, table coordinates from the centre of the table.
Rgb tableBase(const GemStyle& s, float dx, float dy) {
    const float t = towardLowerRight(dx, dy);
    return mix(mix(s.mid, s.light, 0.3f), mix(s.mid, s.dark, 0.35f), t);
}

Rgb pyramid(const GemStyle& s, float dx, float dy) {
    if (std::abs(dy) >= std::abs(dx)) {
        return dy < 0 ? mix(s.mid, s.pale, 0.45f) : mix(s.dark, s.deep, 0.25f);
    }
    return dx < 0 ? mix(s.mid, s.light, 0.35f) : mix(s.mid, s.dark, 0.55f);
}

Rgb star(const GemStyle& s, float dx, float dy) {
    const float r = 10.6f;
    const float ax = std::abs(dx) / r, ay = std::abs(dy) / r;
    const float reach = std::sqrt(ax) + std::sqrt(ay);
    if (reach <= 0.58f) {
        return white;
    }
    if (reach <= 1.0f) {
        return mix(s.pale, s.light, (reach - 0.58f) / 0.42f * 0.7f);
    }
    if (reach <= 1.12f) {
        return mix(s.dark, s.deep, 0.35f); // a dark rim sets the star off the face
    }
    const float t = towardLowerRight(dx, dy);
    return mix(mix(s.mid, s.dark, 0.25f), mix(s.dark, s.deep, 0.2f), t);
}

Rgb steps(const GemStyle& s, float dx, float dy) {
    const float ring = 9.5f - std::max(std::abs(dx), std::abs(dy)); // 0 at the table edge
    if (ring < 1.0f) {
        return mix(s.dark, s.deep, 0.3f);
    }
    if (ring < 4.0f) {
        if (dy <= -std::abs(dx)) {
            return mix(s.mid, s.light, 0.7f);
        }
        if (dx < 0 && -dx > dy) {
            return mix(s.mid, s.light, 0.35f);
        }
        if (dx >= dy) {
            return mix(s.mid, s.dark, 0.45f);
        }
        return mix(s.mid, s.dark, 0.7f);
    }
    if (ring < 5.0f) {
        return mix(s.dark, s.deep, 0.2f);
    }
    return tableBase(s, dx, dy);
}

Rgb round(const GemStyle& s, float dx, float dy) {
    const float r = 8.6f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > r + 0.9f) {
        const float t = towardLowerRight(dx, dy);
        return mix(mix(s.mid, s.dark, 0.2f), mix(s.dark, s.deep, 0.3f), t);
    }
    if (d > r) {
        return s.deep;
    }
    const float nx = dx / r, ny = dy / r;
    const float lit = std::clamp(-0.62f * nx - 0.62f * ny +
                                     0.48f * std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny)),
                                 -1.0f, 1.0f);
    const float hx = dx + 3.6f, hy = dy + 3.6f;
    if (hx * hx + hy * hy < 3.2f) {
        return white;
    }
    return lit >= 0 ? mix(s.mid, s.pale, lit * 0.9f) : mix(s.mid, s.deep, -lit);
}

} // namespace

Rgb gemFaceColour(const GemStyle& s, int u, int v) {
    if (std::min({u, v, last - u, last - v}) < bevel) {
        return bevelFacet(s, u, v);
    }
    const float dx = u - 14.5f, dy = v - 14.5f;
    switch (s.mark) {
    case GemMark::Pyramid:
        return pyramid(s, dx, dy);
    case GemMark::Star:
        return star(s, dx, dy);
    case GemMark::Steps:
        return steps(s, dx, dy);
    case GemMark::Round:
        return round(s, dx, dy);
    case GemMark::Plain:
        break;
    }
    return tableBase(s, dx, dy);
}

// The white glint every gem shares: light caught along the upper-left edge,
// brightest at the corner.
bool gemGlint(int u, int v) {
    return (v == 1 && u >= 1 && u <= 9) || (u == 1 && v >= 1 && v <= 6) || (v == 2 && u == 2);
}

void paintGem(Canvas& canvas, int x0, int y0, int colour) {
    const GemStyle style = gemStyle(colour);
    for (int x = 0; x < gemCellWidth; ++x) {
        for (int y = gemTop(x); y < gemTop(x) + gemSide; ++y) {
            if (onGemOutline(x, y)) {
                canvas.paint(x0 + x, y0 + y, outlineColour);
                continue;
            }
            const int u = x - gemOutline;
            const int v = y - gemTop(x) - gemOutline;
            canvas.paint(x0 + x, y0 + y, gemGlint(u, v) ? white : gemFaceColour(style, u, v));
        }
    }
}

Canvas paintGemSheet() {
    Canvas sheet(8 * gemCellWidth, gemCellHeight, rgb(255, 0, 255), true);
    for (const int colour : {1, 2, 3, 4, 6}) {
        paintGem(sheet, colour * gemCellWidth, 0, colour);
    }
    const int marker = 7 * gemCellWidth;
    for (int x = 0; x < gemCellWidth; ++x) {
        for (int y = 0; y < gemCellHeight; ++y) {
            if (onGemOutline(x, y)) {
                sheet.paint(marker + x, y, white);
            }
        }
    }
    return sheet;
}

} // namespace art
