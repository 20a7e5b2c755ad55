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

// Each opening makes a new window 1 with a token of its own, so that a
// token kept from before a display switch no longer matches.
uintptr_t windowSerial = 0;
bool windowOpen = false;

} // namespace

// The page's canvas must give a 2-D context: there is nothing else to show
// the game on.
bool initGraphics() {
    return glintfall_initGraphics() != 0;
}

// Position and centring are the page's layout; the inner size is always the
// picture's, with the menu bar added by the resize that follows.
void openWindow(int32_t number, int32_t, int32_t, int32_t, int32_t, const char* title,
                int32_t style) {
    if (number != 1) {
        return;
    }
    windowSerial += 1;
    windowOpen = true;
    glintfall_openWindow(title, style == StyleBorderless ? 1 : 0);
}

WindowHandle openWindowHandle() {
    return windowOpen ? reinterpret_cast<WindowHandle>(windowSerial) : nullptr;
}

WindowHandle windowHandle(int32_t number) {
    return number == 1 ? openWindowHandle() : nullptr;
}

void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height) {
    if (pixels != nullptr && width > 0 && height > 0) {
        glintfall_setWindowIcon(pixels, width, height);
    }
}

// The page's layout sizes the box: the picture as large as the browser
// window allows beside the touch controls, or the whole window.
void resizeWindow(int32_t, int32_t, int32_t, int32_t, int32_t) {}

// The page's full screen lies above everything already.
void setWindowTopmost(int32_t, int32_t) {}

// The page outlives the game: its keys go back to the browser.
void releasePlatform() {
    windowOpen = false;
    emscripten_html5_remove_all_event_listeners();
    releaseSound();
    glintfall_releasePage();
}

} // namespace platform
