#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/asset_generator/mask.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/pictures.h"

namespace art {

namespace {

constexpr int bandWidth = 384;
constexpr int bandHeight = 145;

struct CloudLayer {
    int count;
    float top, bottom; // band of the cloud bases
    float minWidth, maxWidth;
    float puffiness; // height per width
    Rgb outline, fill, light, shadow;
    uint64_t seed;
};

// Painted on three copies side by side, so that the middle copy's left and
// right edges continue each other.
void paintLayer(Canvas& wide, const CloudLayer& layer) {
    Mask cloud(wide.width, wide.height);
    Rng rng(layer.seed);
    const float spacing = float(bandWidth) / float(layer.count);
    for (int i = 0; i < layer.count; ++i) {
        const float width = rng.range(layer.minWidth, layer.maxWidth);
        const float cx = spacing * (float(i) + rng.range(0.1f, 0.9f));
        const float base = rng.range(layer.top, layer.bottom);
        const int puffs = 3 + int(width / 34);
        std::vector<float> heights;
        for (int p = 0; p < puffs; ++p) {
            const float along = float(p) / float(puffs - 1); // 0..1 across the cloud
            const float hump = std::sin(along * 3.14159f);   // tallest in the middle
            const float r =
                width * layer.puffiness * (0.55f + 0.45f * hump) * rng.range(0.7f, 1.15f);
            heights.push_back(std::max(r, width / float(puffs) * 0.7f)); // puffs must touch
        }
        for (int copy = 0; copy < 3; ++copy) {
            const float x0 = cx - width / 2 + float(copy * bandWidth);
            Mask one(wide.width, wide.height);
            for (int p = 0; p < puffs; ++p) {
                const float along = float(p) / float(puffs - 1);
                const float r = heights[size_t(p)];
                const float px = x0 + r * 0.8f + along * (width - r * 1.6f);
                const float py = base - r * 0.55f;
                fillEllipse(one, px, py, r * 1.05f, r);
            }
            for (int y = int(base); y < wide.height; ++y) {
                for (int x = 0; x < wide.width; ++x) {
                    one.set(x, y, false);
                }
            }
            cloud = unite(cloud, one);
        }
    }
    const std::vector<float> light = bevelLight(cloud, 5.0f);
    const std::vector<float> depth = distanceInside(cloud);
    const Mask outline = outerRing(cloud);
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            const size_t i = size_t(y) * wide.width + x;
            if (outline.at(x, y)) {
                wide.paint(x, y, layer.outline);
            } else if (cloud.at(x, y)) {
                // The underside of each cloud lies in shadow, its sunlit tops glow.
                const bool nearBase = !cloud.at(x, y + 3) && !outline.at(x, y + 3);
                Rgb c = layer.fill;
                if (nearBase) {
                    c = layer.shadow;
                } else if (light[i] > 0.35f && depth[i] < 4.0f) {
                    c = layer.light;
                } else if (light[i] < -0.5f) {
                    c = mix(layer.fill, layer.shadow, 0.5f);
                }
                wide.paint(x, y, c);
            }
        }
    }
}

Rgb skyAt(int y) {
    const Rgb top = rgb(92, 100, 230), middle = rgb(128, 132, 252), horizon = rgb(182, 188, 255);
    const float t = float(y) / 141.0f;
    return t < 0.5f ? mix(top, middle, t * 2) : mix(middle, horizon, (t - 0.5f) * 2);
}

} // namespace

Canvas paintSky() {
    Canvas wide(bandWidth * 3, bandHeight, rgb(0, 0, 0), false);
    for (int y = 0; y < bandHeight; ++y) {
        // Four-pixel steps keep the gradient a handful of clean bands.
        const Rgb c = skyAt(y / 4 * 4);
        for (int x = 0; x < wide.width; ++x) {
            wide.paint(x, y, c);
        }
    }
    const Rgb ink = rgb(16, 18, 48);
    paintLayer(wide, {7, 118, 136, 26, 46, 0.22f, rgb(72, 78, 150), rgb(204, 208, 250),
                      rgb(226, 228, 255), rgb(178, 184, 238), 11});
    paintLayer(wide, {5, 82, 104, 40, 64, 0.27f, rgb(40, 44, 100), rgb(216, 218, 254),
                      rgb(240, 240, 255), rgb(184, 188, 240), 23});
    paintLayer(wide, {3, 38, 62, 64, 96, 0.3f, ink, rgb(224, 224, 255), rgb(250, 250, 255),
                      rgb(188, 190, 242), 37});
    Canvas band(bandWidth, bandHeight, rgb(0, 0, 0), false);
    for (int y = 0; y < bandHeight; ++y) {
        for (int x = 0; x < bandWidth; ++x) {
            band.paint(x, y, wide.at(x + bandWidth, y));
        }
    }
    return band;
}

} // namespace art
