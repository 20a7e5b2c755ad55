// A true-colour drawing surface with a per-pixel key flag. Pictures are
// painted here first and reduced to 256 colours only when they are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb rgb(float r, float g, float b) {
    return {r, g, b};
}
inline Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb a, float f) {
    return {a.r * f, a.g * f, a.b * f};
}

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colour;
    std::vector<uint8_t> keyed;

    Canvas(int w, int h, Rgb fill, bool allKeyed)
        : width(w), height(h), colour(size_t(w) * h, fill), keyed(size_t(w) * h, allKeyed) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const { return colour[size_t(y) * width + x]; }
    bool isKey(int x, int y) const { return keyed[size_t(y) * width + x] != 0; }
    void paint(int x, int y, Rgb c) {
        if (inside(x, y)) {
            colour[size_t(y) * width + x] = c;
            keyed[size_t(y) * width + x] = 0;
        }
    }
    void makeKey(int x, int y) {
        if (inside(x, y)) {
            keyed[size_t(y) * width + x] = 1;
        }
    }
};

} // namespace art
