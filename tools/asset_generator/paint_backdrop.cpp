#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/scene_geometry.h"

namespace art {

Mask wellMask() {
    Mask well(screenWidth, screenHeight);
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            well.set(x, y, inWell(x, y));
        }
    }
    return well;
}

Canvas paintBackdrop() {
    Canvas canvas(screenWidth, screenHeight, rgb(147, 147, 147), false);
    const Mask well = wellMask();
    paintWall(canvas);
    paintWellFrame(canvas, well);
    paintShaft(canvas);
    paintJungle(canvas, well);
    paintWellRim(canvas, well);
    paintPanel(canvas);
    return canvas;
}

} // namespace art
