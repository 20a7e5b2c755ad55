#include "tools/asset_generator/mask.h"

#include <algorithm>
#include <cmath>

namespace art {

Bounds boundsOf(const Mask& mask) {
    Bounds b{mask.width, mask.height, -1, -1};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.bits[size_t(y) * mask.width + x]) {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                     std::max(b.bottom, y)};
            }
        }
    }
    return b;
}

Mask crop(const Mask& mask, const Bounds& bounds, int margin, int& left, int& top) {
    left = bounds.left - margin;
    top = bounds.top - margin;
    Mask out(std::max(0, bounds.right - bounds.left + 1 + 2 * margin),
             std::max(0, bounds.bottom - bounds.top + 1 + 2 * margin));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.set(x, y, mask.at(left + x, top + y));
        }
    }
    return out;
}

void fillPolygon(Mask& mask, const std::vector<Point>& polygon) {
    const size_t n = polygon.size();
    float lowest = 1e9f, highest = -1e9f;
    for (const Point p : polygon) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    std::vector<float> crossings;
    const int firstRow = std::max(0, int(std::floor(lowest)));
    const int lastRow = std::min(mask.height - 1, int(std::ceil(highest)));
    for (int y = firstRow; y <= lastRow; ++y) {
        const float sy = y + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % n];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = int(std::ceil(crossings[i] - 0.5f));
            const int to = int(std::floor(crossings[i + 1] - 0.5f));
            for (int x = std::max(from, 0); x <= std::min(to, mask.width - 1); ++x) {
                mask.set(x, y);
            }
        }
    }
}

void fillEllipse(Mask& mask, float cx, float cy, float rx, float ry) {
    const int y0 = std::max(0, int(std::floor(cy - ry)));
    const int y1 = std::min(mask.height - 1, int(std::ceil(cy + ry)));
    const int x0 = std::max(0, int(std::floor(cx - rx)));
    const int x1 = std::min(mask.width - 1, int(std::ceil(cx + rx)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                mask.set(x, y);
            }
        }
    }
}

void fillConvexHull(Mask& mask, std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (const Point p : points) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    if (hull.size() >= 3) {
        fillPolygon(mask, hull);
    }
}

void strokeNib(Mask& mask, const std::vector<Point>& path, float nibLength, float nibAngle,
               float minWidth) {
    const float nx = std::cos(nibAngle) * nibLength / 2;
    const float ny = std::sin(nibAngle) * nibLength / 2;
    const float e = minWidth / 2;
    auto corners = [&](Point p, std::vector<Point>& out) {
        for (const float s : {-1.0f, 1.0f}) {
            for (const float ex : {-e, e}) {
                for (const float ey : {-e, e}) {
                    out.push_back({p.x + s * nx + ex, p.y + s * ny + ey});
                }
            }
        }
    };
    for (size_t i = 0; i + 1 < path.size() || (path.size() == 1 && i == 0); ++i) {
        std::vector<Point> points;
        corners(path[i], points);
        corners(path[std::min(i + 1, path.size() - 1)], points);
        fillConvexHull(mask, points);
    }
}

Mask unite(const Mask& a, const Mask& b) {
    Mask out = a;
    for (size_t i = 0; i < out.bits.size(); ++i) {
        out.bits[i] = a.bits[i] || b.bits[i];
    }
    return out;
}

Mask outerRing(const Mask& mask) {
    Mask out(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y)) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    touches = mask.at(x + dx, y + dy);
                }
            }
            out.set(x, y, touches);
        }
    }
    return out;
}

namespace {

// Two-pass chamfer distance (weights 1 and 1.4) to the nearest seed pixel.
std::vector<float> chamfer(int w, int h, const std::vector<uint8_t>& seed) {
    const float far = 1e6f;
    std::vector<float> d(size_t(w) * h);
    for (size_t i = 0; i < d.size(); ++i) {
        d[i] = seed[i] ? 0.0f : far;
    }
    auto relax = [&](int x, int y, int dx, int dy, float cost) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < w && ny < h) {
            d[size_t(y) * w + x] = std::min(d[size_t(y) * w + x], d[size_t(ny) * w + nx] + cost);
        }
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 1.0f);
            relax(x, y, 0, -1, 1.0f);
            relax(x, y, -1, -1, 1.4142f);
            relax(x, y, 1, -1, 1.4142f);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1.0f);
            relax(x, y, 0, 1, 1.0f);
            relax(x, y, 1, 1, 1.4142f);
            relax(x, y, -1, 1, 1.4142f);
        }
    }
    return d;
}

} // namespace

std::vector<float> distanceInside(const Mask& mask) {
    std::vector<uint8_t> seed(mask.bits.size());
    for (size_t i = 0; i < seed.size(); ++i) {
        seed[i] = !mask.bits[i];
    }
    return chamfer(mask.width, mask.height, seed);
}

std::vector<float> distanceOutside(const Mask& mask) {
    return chamfer(mask.width, mask.height, mask.bits);
}

std::vector<float> bevelLight(const Mask& mask, float width) {
    const std::vector<float> d = distanceInside(mask);
    const int w = mask.width;
    const int h = mask.height;
    auto height = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return std::min(d[size_t(y) * w + x], width);
    };
    std::vector<float> light(d.size(), 0.0f);
    const float lx = -0.6f, ly = -0.6f, lz = 0.53f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask.at(x, y)) {
                continue;
            }
            const float gx = (height(x + 1, y) - height(x - 1, y)) / 2;
            const float gy = (height(x, y + 1) - height(x, y - 1)) / 2;
            const float len = std::sqrt(gx * gx + gy * gy + 1.0f);
            const float lit = (-gx * lx - gy * ly + lz) / len;
            light[size_t(y) * w + x] = std::clamp((lit - lz) * 2.0f, -1.0f, 1.0f);
        }
    }
    return light;
}

} // namespace art
