// The layers of the backdrop, painted in this order.
#pragma once

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/mask.h"

namespace art {

Mask wellMask();
void paintWall(Canvas& canvas);                        // grey stone blocks everywhere
void paintWellFrame(Canvas& canvas, const Mask& well); // the bevel around the well
void paintShaft(Canvas& canvas);                       // the entry shaft above columns 5 and 6
void paintJungle(Canvas& canvas, const Mask& well);    // forest, pyramid, ramp, the sky keyed
void paintWellRim(Canvas& canvas, const Mask& well);   // the dark line just inside the frame
void paintPanel(Canvas& canvas);                       // labels and the preview recess

} // namespace art
