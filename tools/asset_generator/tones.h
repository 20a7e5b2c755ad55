// Small painting helpers shared by the scene pictures: shaded shapes with
// outlines, in the cartoon style of the game.
#pragma once

#include <cstdint>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/mask.h"

namespace art {

struct Tones {
    Rgb outline, dark, mid, light, highlight;
};

inline Rgb tone(const Tones& t, float light) {
    if (light > 0.7f) {
        return t.highlight;
    }
    if (light > 0.25f) {
        return t.light;
    }
    if (light < -0.35f) {
        return t.dark;
    }
    return t.mid;
}

// Fills the shape with tones from its bevel lighting, speckled by a little
// noise, and outlines it; only pixels inside `clip` are touched.
void paintShaded(Canvas& canvas, const Mask& shape, const Mask& clip, const Tones& tones,
                 float bevel, bool outline, uint32_t seed);

// One leafy lump: an outlined ellipse, lit from the upper left.
void paintBlob(Canvas& canvas, const Mask& clip, float cx, float cy, float rx, float ry,
               const Tones& tones, uint32_t seed);

} // namespace art
