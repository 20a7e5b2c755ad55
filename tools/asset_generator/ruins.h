// The stone ruins inside the well: a step pyramid at the right and a long
// ramp rising toward it from the lower left.
#pragma once

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/mask.h"

namespace art {

constexpr int pyramidBase = 330; // the first row below the pyramid
constexpr float rampEnd = 262;   // the column where the ramp meets the pyramid

void paintPyramid(Canvas& canvas, const Mask& clip);
void paintRamp(Canvas& canvas, const Mask& clip);

// The top edge of the ramp's walkway and the bottom of its front face at
// screen column x.
float rampTop(float x);
float rampBottom(float x);

} // namespace art
