#include <algorithm>
#include <cmath>

#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/scene_geometry.h"

namespace art {

namespace {

constexpr int courseHeight = 24;
constexpr float wallGrey = 147;

// Grey ashlar: courses of blocks of varied length, each block a shade of its
// own with a lit upper edge and a shadowed lower edge, and a fine grain.
float wallAt(int x, int y, const std::vector<std::vector<int>>& joints) {
    const int course = (y + 6) / courseHeight;
    const int inCourse = (y + 6) % courseHeight;
    const std::vector<int>& row = joints[size_t(course)];
    const auto next = std::upper_bound(row.begin(), row.end(), x);
    const int right = *next;
    const int left = *(next - 1);
    const int block = int(next - row.begin());
    float v = wallGrey + (latticeValue(block, course, 7) - 0.5f) * 12;
    v += (fractalNoise(float(x), float(y), 16, 91, 3) - 0.5f) * 10;
    if (x == left || inCourse == courseHeight - 1) {
        return wallGrey - 34; // mortar joint
    }
    if (inCourse == 0) {
        v += 14;
    } else if (inCourse == courseHeight - 2) {
        v -= 12;
    }
    if (x == left + 1) {
        v += 8;
    } else if (x == right - 1) {
        v -= 10;
    }
    return v;
}

} // namespace

void paintWall(Canvas& canvas) {
    Rng rng(5);
    std::vector<std::vector<int>> joints;
    for (int course = 0; course * courseHeight < canvas.height + courseHeight; ++course) {
        std::vector<int> row{-int(rng.range(0, 40))};
        while (row.back() < canvas.width) {
            row.push_back(row.back() + rng.integer(38, 76));
        }
        joints.push_back(row);
    }
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const float v = wallAt(x, y, joints);
            canvas.paint(x, y, rgb(v, v, v + 2));
        }
    }
}

} // namespace art
