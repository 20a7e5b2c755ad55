#include "app/window_icon.h"

#include <cstdint>

#include "assets/embedded.h"
#include "draw/bmp_image.h"
#include "platform/window.h"
#include "present/catalogue.h"

namespace app {

namespace {

constexpr uint32_t Opaque = 0xFF000000;

} // namespace

// The icon is keyed like the sprites: its key colour becomes transparent.
void handWindowIcon() {
    draw::Picture icon;
    if (!draw::decodeBmp(assets::iconBmp.data, assets::iconBmp.size, icon)) {
        return;
    }
    for (uint32_t& pixel : icon.pixels) {
        pixel = pixel == present::KeyColour ? 0 : pixel | Opaque;
    }
    platform::setWindowIcon(icon.pixels.data(), icon.width, icon.height);
}

} // namespace app
