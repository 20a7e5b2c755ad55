#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/ruins.h"
#include "tools/asset_generator/scene_geometry.h"
#include "tools/asset_generator/tones.h"

namespace art {

namespace {

const Tones farForest{rgb(30, 60, 58), rgb(40, 78, 72), rgb(54, 98, 86), rgb(72, 120, 98),
                      rgb(94, 142, 110)};
const Tones forest{rgb(8, 28, 14), rgb(18, 52, 28), rgb(28, 74, 36), rgb(44, 98, 44),
                   rgb(70, 126, 56)};
const Tones undergrowth{rgb(4, 18, 8), rgb(10, 38, 18), rgb(18, 56, 24), rgb(32, 80, 32),
                        rgb(56, 108, 44)};
const Tones palmLeaves{rgb(8, 30, 12), rgb(24, 70, 30), rgb(40, 100, 40), rgb(66, 132, 52),
                       rgb(104, 162, 70)};

// The distant tree line: crowns along the horizon, and below them forest
// down to the bottom of the sky opening, so no sky shows lower down.
void paintFarForest(Canvas& canvas, const Mask& clip) {
    const int floor = skyOpening.bottom + 1;
    for (int y = floor - 8; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (clip.at(x, y) && y >= floor) {
                const float n = fractalNoise(float(x), float(y), 12, 41, 3);
                canvas.paint(x, y, tone(farForest, (n - 0.5f) * 2.2f));
            }
        }
    }
    Rng rng(43);
    for (float x = 18; x < 430;) {
        const float r = rng.range(9, 16);
        // The gap at x 130..140 lets the sky reach the bottom of the opening.
        if (x + r < 131 || x - r > 141) {
            paintBlob(canvas, clip, x, float(floor) + 2 - r * rng.range(0.3f, 0.9f), r * 1.1f, r,
                      farForest, 45);
        }
        x += r * rng.range(1.0f, 1.5f);
    }
}

void paintTree(Canvas& canvas, const Mask& clip, float cx, float cy, float size, uint64_t seed) {
    Rng rng(seed);
    // Back lumps first, the front ones overlap them.
    for (int i = 0; i < 14; ++i) {
        const float a = rng.range(0, 6.2832f);
        const float d = rng.range(0.2f, 0.8f) * size;
        const float r = rng.range(0.26f, 0.42f) * size;
        paintBlob(canvas, clip, cx + std::cos(a) * d * 1.2f,
                  cy + std::sin(a) * d * 0.7f - size * 0.2f, r * 1.15f, r, forest, uint32_t(seed));
    }
    for (int i = 0; i < 5; ++i) {
        const float r = rng.range(0.24f, 0.36f) * size;
        paintBlob(canvas, clip, cx + rng.range(-0.6f, 0.6f) * size,
                  cy + rng.range(0.1f, 0.45f) * size, r * 1.2f, r, forest, uint32_t(seed + 1));
    }
}

void paintTrunk(Canvas& canvas, const Mask& clip, Point base, Point top, float width) {
    Mask trunk(canvas.width, canvas.height);
    const int segments = 12;
    std::vector<Point> path;
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        // A gentle bow, as palm trunks lean toward the light.
        const float bow = std::sin(t * 3.14159f) * 10;
        path.push_back({base.x + (top.x - base.x) * t + bow * 0.5f, base.y + (top.y - base.y) * t});
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const float w = width * (1.0f - 0.35f * float(i) / segments);
        fillConvexHull(trunk, {{path[i].x - w / 2, path[i].y},
                               {path[i].x + w / 2, path[i].y},
                               {path[i + 1].x - w / 2, path[i + 1].y},
                               {path[i + 1].x + w / 2, path[i + 1].y}});
    }
    const Mask ring = outerRing(trunk);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (!clip.at(x, y)) {
                continue;
            }
            if (ring.at(x, y)) {
                canvas.paint(x, y, rgb(26, 20, 14));
            } else if (trunk.at(x, y)) {
                const bool band = y % 6 < 2;
                const bool lit = !trunk.at(x - 2, y);
                const bool dark = !trunk.at(x + 2, y);
                float v = band ? 0.7f : 1.0f;
                v *= lit ? 1.3f : (dark ? 0.65f : 1.0f);
                canvas.paint(x, y, scale(rgb(120, 98, 66), v));
            }
        }
    }
}

// A palm frond: a drooping arc of leaflets hanging from the crown.
void paintFrond(Canvas& canvas, const Mask& clip, Point crown, float angle, float length) {
    Mask leaf(canvas.width, canvas.height);
    const int steps = int(length);
    for (int i = 0; i < steps; ++i) {
        const float t = float(i) / float(steps);
        const Point p{crown.x + std::cos(angle) * length * t,
                      crown.y + std::sin(angle) * length * t + t * t * length * 0.45f};
        const float reach = (1.0f - t) * 9 + 2;
        if (i % 3 == 0) {
            const float side = std::cos(angle) >= 0 ? 1.0f : -1.0f;
            strokeNib(leaf, {p, {p.x + side * reach * 0.5f, p.y + reach}}, 2.0f, 0.8f, 1.0f);
            strokeNib(leaf, {p, {p.x - side * reach * 0.2f, p.y + reach * 0.9f}}, 2.0f, 0.8f, 1.0f);
        }
        strokeNib(leaf, {p, p}, 2.5f, 0.0f, 2.0f);
    }
    paintShaded(canvas, leaf, clip, palmLeaves, 1.5f, true, 57);
}

void paintPalm(Canvas& canvas, const Mask& clip, Point base, Point crown, float size) {
    paintTrunk(canvas, clip, base, crown, size * 0.22f);
    const float angles[] = {-2.9f, -2.3f, -1.7f, -1.2f, -0.6f, -0.1f, 0.4f, 2.7f};
    for (const float a : angles) {
        paintFrond(canvas, clip, crown, a, size * (0.8f + 0.25f * std::abs(std::sin(a * 3))));
    }
    paintBlob(canvas, clip, crown.x, crown.y + 2, 4, 3, palmLeaves, 59);
}

void paintUndergrowth(Canvas& canvas, const Mask& clip) {
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const bool belowRamp =
                float(x) <= rampEnd ? float(y) > rampBottom(float(x)) : y > pyramidBase;
            if (clip.at(x, y) && belowRamp) {
                const float n = fractalNoise(float(x), float(y), 10, 61, 3);
                canvas.paint(x, y, tone(undergrowth, (n - 0.55f) * 2.0f));
            }
        }
    }
    Rng rng(63);
    for (int i = 0; i < 150; ++i) {
        const float x = rng.range(20, 270);
        const float y = std::max(rampBottom(x) + 6, rng.range(330, 470));
        const float r = rng.range(6, 12);
        paintBlob(canvas, clip, x, y, r * 1.4f, r, undergrowth, 65);
    }
}

void keySky(Canvas& canvas, const Mask& well) {
    for (int y = skyOpening.top; y <= skyOpening.bottom; ++y) {
        for (int x = skyOpening.left; x <= skyOpening.right; ++x) {
            if (well.at(x, y)) {
                canvas.makeKey(x, y);
            }
        }
    }
}

void paintTrees(Canvas& canvas, const Mask& clip, const std::vector<std::array<float, 3>>& trees,
                uint64_t seed) {
    Rng rng(seed);
    for (const auto& tree : trees) {
        paintTree(canvas, clip, tree[0], tree[1], tree[2], rng.next());
    }
}

} // namespace

void paintJungle(Canvas& canvas, const Mask& well) {
    keySky(canvas, well);
    paintFarForest(canvas, well);
    paintPyramid(canvas, well);
    paintTrees(canvas, well,
               {{44, 236, 30},
                {92, 226, 34},
                {150, 240, 32},
                {206, 228, 36},
                {250, 262, 30},
                {396, 300, 30},
                {410, 336, 26}},
               71);
    paintPalm(canvas, well, {92, 300}, {78, 150}, 40);
    paintPalm(canvas, well, {228, 310}, {240, 172}, 34);
    paintTrees(canvas, well,
               {{48, 296, 34},
                {104, 300, 36},
                {160, 290, 34},
                {214, 306, 32},
                {36, 340, 30},
                {120, 336, 26},
                {76, 336, 30},
                {164, 326, 30},
                {204, 322, 28},
                {240, 318, 24}},
               73);
    paintRamp(canvas, well);
    paintUndergrowth(canvas, well);
    paintTrees(canvas, well,
               {{268, 318, 26},
                {306, 344, 28},
                {372, 352, 32},
                {290, 380, 34},
                {350, 398, 36},
                {410, 392, 30},
                {300, 430, 34},
                {380, 440, 36},
                {262, 424, 26}},
               75);
}

} // namespace art
