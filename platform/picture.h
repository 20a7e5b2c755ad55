// The size of the game's picture: the one number every backend, the
// drawing and the page's script take it from; the one rectangle every part
// of the game names an area of a picture with; and the areas where a
// picture differs from the one before it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

constexpr int32_t PictureWidth = 640;
constexpr int32_t PictureHeight = 480;

// How large the windowed picture is shown, in quarters of its own size: 4
// is one picture pixel per screen pixel, 6 is half as large again.
struct PictureScale {
    int32_t quarters;

    bool operator==(const PictureScale&) const = default;
};

constexpr PictureScale OwnSize{4};

// A length of the picture at the scale; every step of a quarter gives
// whole pixels, as both sides of the picture divide by 4.
constexpr int32_t scaled(int32_t length, PictureScale scale) {
    return length * scale.quarters / OwnSize.quarters;
}

// Columns left to right - 1 and rows top to bottom - 1 of a picture: the
// game's picture, a sprite's, or the picture stretched over the desktop.
// Empty when it holds no pixel; the start value is empty.
struct PictureArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const PictureArea&) const = default;
};

constexpr int32_t widthOf(const PictureArea& a) {
    return a.right - a.left;
}

constexpr int32_t heightOf(const PictureArea& a) {
    return a.bottom - a.top;
}

constexpr bool isEmpty(const PictureArea& a) {
    return a.right <= a.left || a.bottom <= a.top;
}

// Two areas that are not empty share a pixel: a draw clipped to one can
// write inside the other. Asked of many sprites each frame, so emptiness is
// left to the caller.
constexpr bool overlap(const PictureArea& a, const PictureArea& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// They overlap or lie side by side (corners included), so that the area
// holding both holds nothing between them.
constexpr bool touch(const PictureArea& a, const PictureArea& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The smallest area holding both; both not empty.
constexpr PictureArea joined(const PictureArea& a, const PictureArea& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The most areas a change is told in; more are gathered into fewer.
constexpr int32_t MaxChangedAreas = 24;

// Where a picture differs from the one staged before it: the whole picture,
// or only inside these areas (which may overlap). Every pixel outside them
// is the same as before.
struct PictureChanges {
    bool whole = true;
    int32_t count = 0;
    PictureArea areas[MaxChangedAreas] = {};

    bool operator==(const PictureChanges&) const = default;
};

constexpr PictureArea WholePicture{0, 0, PictureWidth, PictureHeight};

// Calls take(area) for every area where the picture may differ: the whole
// picture as one area, or each area the changes name.
template <typename Take> void forEachChangedArea(const PictureChanges& changes, Take take) {
    if (changes.whole) {
        take(WholePicture);
        return;
    }
    for (int32_t n = 0; n < changes.count; n++) {
        take(changes.areas[n]);
    }
}

} // namespace platform
