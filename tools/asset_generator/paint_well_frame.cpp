#include <algorithm>
#include <cmath>

#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/scene_geometry.h"

namespace art {

void paintWellFrame(Canvas& canvas, const Mask& well) {
    constexpr float width = 9;
    const std::vector<float> d = distanceOutside(well);
    auto height = [&](int x, int y) {
        x = std::clamp(x, 0, canvas.width - 1);
        y = std::clamp(y, 0, canvas.height - 1);
        return std::min(d[size_t(y) * canvas.width + x], width);
    };
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const float h = d[size_t(y) * canvas.width + x];
            if (h <= 0 || h > width + 1) {
                continue;
            }
            if (h > width) {
                canvas.paint(x, y, rgb(72, 72, 76)); // the edge where the wall turns down
                continue;
            }
            // The bevel slopes down into the well; lit from the upper left, its
            // left and top faces turn away from the light, its right and
            // bottom faces toward it.
            const float gx = (height(x + 1, y) - height(x - 1, y)) / 2;
            const float gy = (height(x, y + 1) - height(x, y - 1)) / 2;
            const float lit = std::clamp(0.7f * gx + 0.7f * gy, -1.0f, 1.0f);
            const float grain = (fractalNoise(float(x), float(y), 6, 13, 2) - 0.5f) * 16;
            const float depth = h / width; // 1 at the wall, 0 at the well
            float v = 138 + lit * 70 + grain - (1 - depth) * 12;
            canvas.paint(x, y, rgb(v, v, v + 4));
        }
    }
}

void paintWellRim(Canvas& canvas, const Mask& well) {
    const Rgb rim = rgb(33, 33, 33);
    for (int x = wellLeft; x <= wellRight; ++x) {
        canvas.paint(x, wellInsideTop(x), rim);
        canvas.paint(x, wellInsideBottom(x), rim);
        canvas.paint(x, wellInsideBottom(x) - 1, rim);
    }
    for (int y = 0; y < canvas.height; ++y) {
        for (const int x : {wellLeft, wellLeft + 1, wellRight - 1, wellRight}) {
            if (well.at(x, y)) {
                canvas.paint(x, y, rim);
            }
        }
    }
}

} // namespace art
