#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/scene_geometry.h"
#include "tools/asset_generator/tones.h"

namespace art {

namespace {

const Tones leafTones{rgb(0, 0, 0), rgb(0, 78, 20), rgb(0, 118, 14), rgb(8, 144, 12),
                      rgb(96, 188, 56)};
const Tones coreTones{rgb(0, 0, 0), rgb(0, 46, 14), rgb(0, 72, 18), rgb(0, 100, 16),
                      rgb(30, 128, 24)};

struct Leaf {
    float x, y;  // where it grows from
    float angle; // direction of its tip, radians, y down
    float length;
    float width;
    float droop; // how far the tip bends downward, per length
};

struct Lump {
    float x, y, rx, ry;
};

struct Bush {
    std::vector<Lump> lumps; // the dark mass inside, painted first
    std::vector<Leaf> leaves;
};

// Maps the bush's design onto the picture: a scale about an anchor per axis.
struct Fit {
    float sx = 1, ox = 0, sy = 1, oy = 0;
    Point apply(Point p) const { return {p.x * sx + ox, p.y * sy + oy}; }
    Point invert(Point p) const { return {(p.x - ox) / sx, (p.y - oy) / sy}; }
};

std::vector<Point> leafOutline(const Leaf& leaf) {
    std::vector<Point> left, right;
    const int steps = 20;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        const float cx = leaf.x + std::cos(leaf.angle) * leaf.length * t;
        const float cy =
            leaf.y + std::sin(leaf.angle) * leaf.length * t + leaf.droop * leaf.length * t * t;
        const float half =
            leaf.width / 2 * std::pow(std::sin(3.14159f * std::min(t, 0.999f)), 0.7f);
        const float dx = std::cos(leaf.angle);
        const float dy = std::sin(leaf.angle) + 2 * leaf.droop * t;
        const float len = std::sqrt(dx * dx + dy * dy);
        left.push_back({cx - dy / len * half, cy + dx / len * half});
        right.push_back({cx + dy / len * half, cy - dx / len * half});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

Mask leafMask(const Leaf& leaf, const Fit& fit) {
    Mask shape(screenWidth, screenHeight);
    std::vector<Point> outline = leafOutline(leaf);
    for (Point& p : outline) {
        p = fit.apply(p);
    }
    fillPolygon(shape, outline);
    return shape;
}

// Light on one half of the leaf, shade on the other, a pale midrib between.
float leafLight(const Leaf& leaf, Point design, int x, int y, uint32_t seed) {
    const float dx = std::cos(leaf.angle), dy = std::sin(leaf.angle);
    const float px = design.x - leaf.x, py = design.y - leaf.y;
    const float along = (px * dx + py * dy) / leaf.length;
    const float bend = leaf.droop * leaf.length * along * along;
    const float across = px * -dy + (py - bend) * dx;
    if (std::abs(across) < 0.8f && along > 0.08f && along < 0.85f) {
        return 0.8f;
    }
    const float grain = (latticeValue(x, y, seed) - 0.5f) * 0.3f;
    const bool upperHalf = across * (dx >= 0 ? 1.0f : -1.0f) < 0;
    return (upperHalf ? 0.45f : -0.2f) - along * 0.5f + grain;
}

void paintBush(Canvas& canvas, const Bush& bush, const Fit& fit, uint32_t seed) {
    Mask all(screenWidth, screenHeight);
    std::fill(all.bits.begin(), all.bits.end(), 1);
    for (const Lump& lump : bush.lumps) {
        const Point c = fit.apply({lump.x, lump.y});
        paintBlob(canvas, all, c.x, c.y, lump.rx * fit.sx, lump.ry * fit.sy, coreTones, seed);
    }
    for (size_t i = 0; i < bush.leaves.size(); ++i) {
        const Leaf& leaf = bush.leaves[i];
        int left = 0, top = 0;
        const Mask whole = leafMask(leaf, fit);
        const Mask shape = crop(whole, boundsOf(whole), 1, left, top);
        const Mask ring = outerRing(shape);
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                const int cx = left + x, cy = top + y;
                if (ring.at(x, y)) {
                    canvas.paint(cx, cy, leafTones.outline);
                } else if (shape.at(x, y)) {
                    const Point design = fit.invert({cx + 0.5f, cy + 0.5f});
                    canvas.paint(
                        cx, cy,
                        tone(leafTones, leafLight(leaf, design, cx, cy, seed + uint32_t(i))));
                }
            }
        }
    }
}

Box inkExtent(const Canvas& canvas) {
    Box found{screenWidth, screenHeight, -1, -1};
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (!canvas.isKey(x, y)) {
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                         std::max(found.bottom, y)};
            }
        }
    }
    return found;
}

// One axis of the fit: sides on the picture's edge stay where the design puts
// them (the bush runs on beyond the picture); inner sides are scaled until
// the drawn bush meets them exactly.
void fitAxis(float& scale, float& offset, int drawnLow, int drawnHigh, int low, int high,
             int pictureEnd) {
    const bool lowInner = low > 0;
    const bool highInner = high < pictureEnd;
    if (lowInner && highInner) {
        const float s = float(high - low) / float(std::max(1, drawnHigh - drawnLow));
        scale *= s;
        offset = offset * s + float(low) - float(drawnLow) * s;
    } else if (highInner) {
        const float s = float(high) / float(std::max(1, drawnHigh));
        scale *= s;
        offset *= s;
    } else if (lowInner) {
        const float anchor = float(pictureEnd);
        const float s = (anchor - float(low)) / std::max(1.0f, anchor - float(drawnLow));
        scale *= s;
        offset = anchor - (anchor - offset) * s;
    }
}

void placeBush(Canvas& canvas, const Bush& bush, const Box& box, uint32_t seed) {
    Fit fit;
    for (int attempt = 0; attempt < 12; ++attempt) {
        Canvas trial(screenWidth, screenHeight, rgb(255, 0, 255), true);
        paintBush(trial, bush, fit, seed);
        const Box drawn = inkExtent(trial);
        const bool exact = (box.left == 0 || drawn.left == box.left) &&
                           (box.top == 0 || drawn.top == box.top) &&
                           (box.right == screenWidth - 1 || drawn.right == box.right) &&
                           (box.bottom == screenHeight - 1 || drawn.bottom == box.bottom);
        if (exact) {
            paintBush(canvas, bush, fit, seed);
            return;
        }
        fitAxis(fit.sx, fit.ox, drawn.left, drawn.right, box.left, box.right, screenWidth - 1);
        fitAxis(fit.sy, fit.oy, drawn.top, drawn.bottom, box.top, box.bottom, screenHeight - 1);
    }
    throw std::logic_error("a bush cannot be fitted to its box at " + std::to_string(box.left) +
                           "," + std::to_string(box.top));
}

// Leaves fanned out from one point, each a little different.
void fan(Bush& bush, float x, float y, float from, float to, int count, float length, float width,
         float droop, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? float(i) / float(count - 1) : 0.5f;
        bush.leaves.push_back({x + rng.range(-3, 3), y + rng.range(-3, 3),
                               from + (to - from) * t + rng.range(-0.08f, 0.08f),
                               length * rng.range(0.8f, 1.1f), width * rng.range(0.85f, 1.1f),
                               droop * rng.range(0.5f, 1.5f)});
    }
}

Bush upperLeft() {
    Bush bush;
    bush.lumps = {
        {0, 0, 60, 40}, {60, 0, 50, 26}, {20, 30, 34, 24}, {110, 0, 40, 16}, {0, 50, 20, 22}};
    fan(bush, 10, 4, 0.15f, 1.45f, 7, 70, 22, 0.15f, 401);
    fan(bush, 70, 0, -0.05f, 1.2f, 6, 62, 20, 0.15f, 402);
    fan(bush, 130, -4, 0.05f, 0.9f, 4, 60, 18, 0.15f, 403);
    bush.leaves.push_back({170, 2, 0.08f, 58, 16, 0.12f});
    bush.leaves.push_back({24, 40, 1.2f, 56, 20, 0.05f});
    fan(bush, 30, 10, 0.3f, 1.1f, 5, 48, 18, 0.15f, 406);
    return bush;
}

Bush leftEdge() {
    Bush bush;
    bush.lumps = {{0, 198, 18, 40}, {4, 180, 12, 16}};
    fan(bush, -4, 200, -1.1f, 1.1f, 7, 44, 15, 0.1f, 411);
    bush.leaves.push_back({-2, 190, -1.05f, 56, 14, 0.02f});
    bush.leaves.push_back({-2, 214, 1.0f, 48, 14, 0.1f});
    fan(bush, 0, 204, -0.5f, 0.6f, 4, 34, 13, 0.1f, 414);
    return bush;
}

Bush lowerLeft() {
    Bush bush;
    bush.lumps = {{0, 479, 90, 80},
                  {70, 479, 60, 56},
                  {20, 400, 40, 40},
                  {120, 479, 44, 34},
                  {0, 370, 26, 36}};
    fan(bush, 10, 470, -1.5f, -0.2f, 8, 96, 28, 0.15f, 421);
    fan(bush, 60, 479, -1.2f, -0.15f, 6, 80, 24, 0.15f, 422);
    bush.leaves.push_back({30, 420, -1.35f, 104, 24, 0.05f});
    bush.leaves.push_back({80, 470, -0.25f, 92, 22, 0.08f});
    fan(bush, 20, 479, -1.0f, -0.4f, 4, 70, 22, 0.15f, 425);
    return bush;
}

// A tall plant with broad arching leaves, like a young banana.
Bush tallBush() {
    Bush bush;
    bush.lumps = {{414, 479, 30, 40}, {406, 452, 14, 20}, {424, 448, 14, 20}};
    fan(bush, 414, 482, -2.5f, -0.64f, 6, 60, 24, 0.5f, 431);
    fan(bush, 414, 482, -2.05f, -1.1f, 4, 110, 24, 0.18f, 432);
    bush.leaves.push_back({410, 482, -1.68f, 142, 24, 0.04f});
    bush.leaves.push_back({418, 482, -1.4f, 126, 22, 0.1f});
    fan(bush, 414, 482, -2.3f, -0.85f, 5, 70, 22, 0.3f, 435);
    return bush;
}

} // namespace

Canvas paintForeground() {
    Canvas canvas(screenWidth, screenHeight, rgb(255, 0, 255), true);
    placeBush(canvas, upperLeft(), bushes[0], 501);
    placeBush(canvas, leftEdge(), bushes[1], 502);
    placeBush(canvas, lowerLeft(), bushes[2], 503);
    placeBush(canvas, tallBush(), bushes[3], 504);
    return canvas;
}

} // namespace art
