// Composing every frame from the game state.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/picture.h"
#include "present/scene.h"

namespace present {

// The records that composition owns, each declared once with its start
// value: the sky's scroll and the landing markers of the frame; the scene
// on the picture now, with the drawing's version right after it was drawn
// (once the picture or the sprites changed since, the picture is drawn
// whole); and where the picture changed since it was last staged.
struct Composition {
    float skyScroll = 0.0f;
    int32_t markerYLeft = 0;
    int32_t markerYRight = 0;
    bool sceneShown = false;
    Scene shown{};
    uint32_t shownVersion = 0;
    platform::PictureChanges changes{};

    bool operator==(const Composition&) const = default;
};

extern Composition composition;

inline float& skyScroll = composition.skyScroll;
inline int32_t& markerYLeft = composition.markerYLeft;
inline int32_t& markerYRight = composition.markerYRight;
// T(frame 0..8, column 0..15) of the quarter-turn animation.
extern int32_t RotationOffsetTable[9][16];

// The one rounding of every drawn float position, the sky's and the
// particles': to the nearest pixel, ties to even.
inline int32_t toPixel(float value) {
    return static_cast<int32_t>(std::lrintf(value));
}

void fillRotationOffsetTable();
// The frame on the back buffer, drawn again only where it differs from the
// frame before.
void composeFrame();
void drawNumber(int32_t x, int32_t y, int32_t value);
void computeLandingMarkers();
// Hands the picture to the platform with where it changed since the last
// time, and starts gathering the changes afresh.
void stageFrame();

} // namespace present
