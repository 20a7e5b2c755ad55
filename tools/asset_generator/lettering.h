// The game's angular hand lettering: straight strokes of a broad nib held at
// a slant, with a slight hand-drawn wobble. Used for the panel labels and the
// digits of the panel numbers.
#pragma once

#include <string>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/mask.h"

namespace art {

// Width of the glyph's ink at cap height `height`, in pixels.
float glyphWidth(char glyph, float height);
float textWidth(const std::string& text, float height, float spacing);

// Draws the glyph with the top-left corner of its ink at (x, y) into the mask.
void drawGlyph(Mask& mask, char glyph, float x, float y, float height);
void drawText(Mask& mask, const std::string& text, float x, float y, float height, float spacing);

// Paints lettering the way the panel shows it: dark-grey strokes, a light
// edge toward the light and a black outline. `strokes` has the canvas's size.
void paintLettering(Canvas& canvas, const Mask& strokes);

} // namespace art
