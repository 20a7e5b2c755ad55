#include <algorithm>
#include <cmath>

#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/scene_geometry.h"

namespace art {

void paintShaft(Canvas& canvas) {
    for (int x = shaftLeftWall.left; x <= shaftRightWall.right; ++x) {
        const int bottom = wellInsideTop(x) - 1;
        for (int y = 0; y <= bottom; ++y) {
            float v;
            if (x <= shaftLeftWall.right) {
                v = 70 + float(x - shaftLeftWall.left) * 8;
            } else if (x >= shaftRightWall.left) {
                v = 214 - float(x - shaftRightWall.left) * 10;
            } else {
                // Darker toward the left wall, whose shadow falls into the shaft.
                const float fromLeft = float(x - shaftInside.left);
                v = 125 - std::max(0.0f, 6 - fromLeft) * 4;
                v += (fractalNoise(float(x), float(y), 8, 17, 2) - 0.5f) * 6;
                if (y % 32 == 31) {
                    v -= 14; // seams of the shaft lining
                } else if (y % 32 == 0) {
                    v += 8;
                }
            }
            canvas.paint(x, y, rgb(v, v, v + 2));
        }
    }
}

} // namespace art
