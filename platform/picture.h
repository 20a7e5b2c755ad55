// The size of the game's picture: the one number every backend, the
// drawing and the page's script take it from.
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

} // namespace platform
