#include <SDL.h>

#include "desktop/menu_bar.h"
#include "desktop/screen_part.h"
#include "desktop/sound_device.h"
#include "desktop/window_part.h"
#include "platform/window.h"

namespace platform {

// Each part lets go of its own: the menu bar before the window it is drawn
// in, then SDL as a whole.
void releasePlatform() {
    desktop::destroyMenu();
    desktop::releaseScreen();
    desktop::releaseWindow();
    desktop::releaseSound();
    SDL_Quit();
}

} // namespace platform
