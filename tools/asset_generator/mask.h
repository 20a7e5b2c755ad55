// Boolean pixel masks: the shapes of the pictures are built as masks, then
// outlined and shaded from their distance fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Point {
    float x, y;
};

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;

    Mask(int w, int h) : width(w), height(h), bits(size_t(w) * h, 0) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[size_t(y) * width + x];
    }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            bits[size_t(y) * width + x] = on;
        }
    }
};

// The smallest rectangle holding every set pixel (inclusive); empty masks
// give right < left.
struct Bounds {
    int left, top, right, bottom;
};
Bounds boundsOf(const Mask& mask);
// The part of the mask inside the bounds widened by `margin` on every side,
// and where that part's top-left corner lies in the mask.
Mask crop(const Mask& mask, const Bounds& bounds, int margin, int& left, int& top);

// Pixel centres inside the polygon (even-odd rule) are set.
void fillPolygon(Mask& mask, const std::vector<Point>& polygon);
void fillEllipse(Mask& mask, float cx, float cy, float rx, float ry);
void fillConvexHull(Mask& mask, std::vector<Point> points);
// A broad-nib pen stroke: the path swept by a flat nib held at a fixed angle,
// which gives the thick and thin strokes of hand lettering.
void strokeNib(Mask& mask, const std::vector<Point>& path, float nibLength, float nibAngle,
               float minWidth);

Mask unite(const Mask& a, const Mask& b);
// Pixels outside the mask that touch it (8-neighbourhood).
Mask outerRing(const Mask& mask);

// Chamfer distance of every pixel to the nearest pixel outside the mask
// (zero outside), in pixels.
std::vector<float> distanceInside(const Mask& mask);
// Chamfer distance of every pixel to the nearest pixel of the mask.
std::vector<float> distanceOutside(const Mask& mask);

// Lambert shading of a bevel that rises over `width` pixels from the mask's
// edge: -1 facing away from the light (lower right), +1 facing it (upper
// left), 0 on the flat top.
std::vector<float> bevelLight(const Mask& mask, float width);

} // namespace art
