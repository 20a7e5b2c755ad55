// The size of the game's picture: the one number every backend, the
// drawing and the page's script take it from; and the parts of it that
// changed from one picture to the next.
#pragma once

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

// Columns x to x + width - 1 and rows y to y + height - 1 of the picture.
struct PictureArea {
    int32_t x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PictureArea&) const = default;
};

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
