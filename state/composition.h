// The composition's records, each declared once with its start value, and
// the scene they keep: the frame as the sprites it is drawn from, where each
// one goes, in the order they are drawn. Two frames' scenes side by side
// tell where their pictures can differ.
#pragma once

#include <cstdint>

#include "platform/picture.h"
#include "state/rules.h"

namespace present {

constexpr int32_t NoSprite = -1;

// One sprite of the frame at (x, y), and the part of the picture its draw
// writes. A place without a sprite draws nothing.
struct Placed {
    int32_t sprite = NoSprite;
    int32_t x = 0, y = 0;
    platform::PictureArea cover{};

    bool operator==(const Placed&) const = default;
};

// The keyed sprites of a frame, in the order they are drawn: the well's
// cells row by row, the preview, the block, the panel's digits, the
// particles in list order and the landing markers.
constexpr int32_t WellPlaces = game::WellColumns * game::WellRows;
constexpr int32_t DigitsPerNumber = 10;
constexpr int32_t PanelNumbers = 4;
constexpr int32_t FirstPreviewPlace = WellPlaces;
constexpr int32_t FirstBlockPlace = FirstPreviewPlace + 4;
constexpr int32_t FirstDigitPlace = FirstBlockPlace + 4;
constexpr int32_t FirstParticlePlace = FirstDigitPlace + PanelNumbers * DigitsPerNumber;
constexpr int32_t FirstMarkerPlace = FirstParticlePlace + game::MaxParticles;
constexpr int32_t KeyedPlaces = FirstMarkerPlace + 4;

// Under all of them the grass, the sky's two band copies seen through the
// backdrop's gaps and the backdrop; over them the foreground.
struct Scene {
    int32_t paused = 0;
    Placed sky[2];
    Placed keyed[KeyedPlaces];

    bool operator==(const Scene&) const = default;
};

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

} // namespace present
