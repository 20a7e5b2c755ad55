#include "platform/window.h"

#include <emscripten/html5.h>

#include <cstdint>

#include "browser/backend_internal.h"

extern "C" {
int32_t glintfall_initGraphics();
void glintfall_openWindow(const char* title, int32_t fullDesktop);
void glintfall_setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height);
void glintfall_releasePage();
}

namespace platform {

namespace {

bool windowOpen = false;

} // namespace

// The page's canvas must give a 2-D context: there is nothing else to show
// the game on.
bool initGraphics() {
    return glintfall_initGraphics() != 0;
}

// Position and centring are the page's layout; the inner size is always the
// picture's, with the menu bar added by the resize that follows.
void openWindow(const char* title, WindowStyle style) {
    windowOpen = true;
    glintfall_openWindow(title, style == WindowStyle::Borderless ? 1 : 0);
}

bool windowIsOpen() {
    return windowOpen;
}

void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height) {
    if (pixels != nullptr && width > 0 && height > 0) {
        glintfall_setWindowIcon(pixels, width, height);
    }
}

// The page's layout sizes the box: the picture as large as the browser
// window allows beside the touch controls, or the whole window.
void resizeWindow(int32_t, int32_t) {}

// The box spread over the browser window keeps to it: its place and size
// are the page's layout's.
void placeWindow(int32_t, int32_t, int32_t, int32_t) {}

// The page's layout places the box.
void centreWindow() {}

// The box has no frame of its own.
FrameSize windowFrame() {
    return {0, 0};
}

// The page's full screen lies above everything already.
void setWindowTopmost(bool) {}

// The page outlives the game: its keys go back to the browser.
void releasePlatform() {
    windowOpen = false;
    emscripten_html5_remove_all_event_listeners();
    releaseSound();
    glintfall_releasePage();
}

} // namespace platform
