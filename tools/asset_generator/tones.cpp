#include "tools/asset_generator/tones.h"

#include <cmath>

#include "tools/asset_generator/noise.h"

namespace art {

void paintShaded(Canvas& canvas, const Mask& whole, const Mask& clip, const Tones& tones,
                 float bevel, bool outline, uint32_t seed) {
    int left = 0, top = 0;
    const Mask shape = crop(whole, boundsOf(whole), 2, left, top);
    const std::vector<float> light = bevelLight(shape, bevel);
    const Mask ring = outline ? outerRing(shape) : Mask(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int cx = left + x, cy = top + y;
            if (!clip.at(cx, cy)) {
                continue;
            }
            if (ring.at(x, y)) {
                canvas.paint(cx, cy, tones.outline);
            } else if (shape.at(x, y)) {
                const float grain = (latticeValue(cx, cy, seed) - 0.5f) * 0.5f;
                canvas.paint(cx, cy, tone(tones, light[size_t(y) * shape.width + x] + grain));
            }
        }
    }
}

void paintBlob(Canvas& canvas, const Mask& clip, float cx, float cy, float rx, float ry,
               const Tones& tones, uint32_t seed) {
    const int x0 = int(std::floor(cx - rx * 1.2f - 1)), x1 = int(std::ceil(cx + rx * 1.2f + 1));
    const int y0 = int(std::floor(cy - ry * 1.2f - 1)), y1 = int(std::ceil(cy + ry * 1.2f + 1));
    const uint32_t shapeSeed = seed * 7919u + uint32_t(cx * 13 + cy * 7);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!clip.at(x, y)) {
                continue;
            }
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // A bumpy rim of leaves rather than a smooth ellipse.
            const float angle = std::atan2(dy, dx);
            const float bump = 1.0f + 0.12f * std::sin(angle * 7 + float(shapeSeed % 17)) +
                               0.06f * std::sin(angle * 13 + float(shapeSeed % 5));
            const float d = std::sqrt(dx * dx + dy * dy) / bump;
            const float edge = 1.2f / std::min(rx, ry);
            if (d > 1.0f + edge) {
                continue;
            }
            if (d > 1.0f) {
                canvas.paint(x, y, tones.outline);
                continue;
            }
            // Clumps of leaves two or three pixels across give the texture.
            const float clump = latticeValue(x / 2 + (y / 3) * 3, y / 2, seed) - 0.5f;
            const float grain = (latticeValue(x, y, seed + 1) - 0.5f) * 0.3f;
            const float lit = -0.7f * dx - 0.9f * dy - 0.25f * d + clump * 0.7f + grain;
            canvas.paint(x, y, tone(tones, lit));
        }
    }
}

} // namespace art
