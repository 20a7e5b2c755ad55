#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "desktop/menu_bar.h"
#include "desktop/window_part.h"
#include "desktop/window_pixels.h"
#if GLINTFALL_X_WINDOW_FRAME
#include "desktop/x_window_frame.h"
#endif
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/picture.h"

namespace {

SDL_Window* window = nullptr;
bool showPending = false;
// The game's icon, 0xAARRGGBB: window 1 bears it from when it comes.
std::vector<uint32_t> iconPixels;
int32_t iconWidth = 0, iconHeight = 0;

void closeWindow() {
    desktop::destroyMenu();
    desktop::releaseWindowPixels();
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    showPending = false;
}

void applyIcon() {
    if (window == nullptr || iconPixels.empty()) {
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        iconPixels.data(), iconWidth, iconHeight, 32, iconWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// A Wayland compositor counts windows in logical units, its outputs' real
// pixels being the units times the output's scale, and it places windows
// itself.
bool onWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "wayland") == 0;
}

// Real pixels per unit of SDL's window sizes: 1 but on Wayland.
float pixelsPerUnit() {
    int width = 0, pixelWidth = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, nullptr);
    return width > 0 && pixelWidth > 0 ? float(pixelWidth) / float(width) : 1.0f;
}

int inUnits(int32_t pixels, float perUnit) {
    return std::max(1, int(std::lround(float(pixels) / perUnit)));
}

// A Wayland compositor tells a window that it lost the keyboard only once
// the window is gone, when SDL can no longer take the message: SDL then
// keeps repeating a key let go meanwhile, and reads it held for good. So on
// Wayland window 1 is kept across openings and takes the new style, size
// and title where it stands, with the keyboard it has; what the game sees
// is as from a new window: no menu, no screen, and the picture shown anew.
void reshapeWindow(const char* title, bool windowed, int height) {
    desktop::destroyMenu();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window, 0);
    }
    SDL_SetWindowBordered(window, windowed ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowTitle(window, title);
    SDL_SetWindowSize(window, platform::PictureWidth, height);
}

bool coversDesktop(int32_t x, int32_t y, int32_t width, int32_t height) {
    return x <= 0 && y <= 0 && x + width >= platform::desktopWidth() &&
           y + height >= platform::desktopHeight();
}

} // namespace

namespace platform {

void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    iconPixels.assign(pixels, pixels + int64_t{width} * height);
    iconWidth = width;
    iconHeight = height;
    applyIcon();
}

// Made hidden and shown with its first picture. A window with a title bar
// gets a menu bar next, drawn inside the window: it is made with the rows of
// the bar at the picture's own size already, so that the resize which
// follows the menu finds it at its size. SDL on X11 waits about 10 ms for
// the window manager at each resize.
//
// On Wayland the window is drawn at the output's real size (high-DPI), as
// it is on X11 and Windows, and not enlarged by the compositor.
void openWindow(const char* title, WindowStyle style) {
    const bool windowed = style == WindowStyle::Windowed;
    const int height = PictureHeight + (windowed ? menuBarHeightAt(OwnSize) : 0);
    if (window != nullptr && onWayland()) {
        reshapeWindow(title, windowed, height);
        return;
    }
    closeWindow();
    const Uint32 flags = SDL_WINDOW_HIDDEN | (windowed ? 0 : SDL_WINDOW_BORDERLESS) |
                         (onWayland() ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureWidth,
                              height, flags);
    if (window == nullptr) {
        return;
    }
    applyIcon();
    showPending = true;
}

// Sizes are those of the client area, in real pixels. A size that is
// already right is not set again: SDL would make the window's surface anew.
void resizeWindow(int32_t width, int32_t height) {
    if (window == nullptr) {
        return;
    }
    int currentWidth = 0, currentHeight = 0;
    SDL_GetWindowSizeInPixels(window, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) {
        const float perUnit = pixelsPerUnit();
        SDL_SetWindowSize(window, inUnits(width, perUnit), inUnits(height, perUnit));
    }
}

// The position is the outer frame's; SDL places windows by their client
// area. A Wayland compositor ignores where a program asks its window to be:
// there a window can cover the desktop only as the compositor's full
// screen, which covers the output the window is on.
void placeWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (window != nullptr && onWayland() && coversDesktop(x, y, width, height)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    resizeWindow(width, height);
    if (window == nullptr) {
        return;
    }
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    SDL_SetWindowPosition(window, x + left, y + top);
}

// The outer frame in the middle of the usable part; a frame not known yet
// (a window manager tells it once the window is shown) counts as none.
void centreWindow() {
    if (window == nullptr) {
        return;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const int x = usable.x + (usable.w - (left + width + right)) / 2 + left;
    const int y = usable.y + (usable.h - (top + height + bottom)) / 2 + top;
    SDL_SetWindowPosition(window, std::max(usable.x + left, x), std::max(usable.y + top, y));
}

// On X, SDL knows the frame only once the window is shown: until then the
// window manager is asked.
FrameSize windowFrame() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window == nullptr || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return {0, 0};
    }
#if GLINTFALL_X_WINDOW_FRAME
    desktop::WindowFrame asked{};
    if (top + left + bottom + right == 0 && desktop::askWindowFrame(window, asked)) {
        return {asked.left + asked.right, asked.top + asked.bottom};
    }
#endif
    return {left + right, top + bottom};
}

void setWindowTopmost(bool on) {
    if (window != nullptr) {
        SDL_SetWindowAlwaysOnTop(window, on ? SDL_TRUE : SDL_FALSE);
    }
}

} // namespace platform

namespace desktop {

SDL_Window* gameWindow() {
    return window;
}

bool showWindowWhenReady() {
    if (!showPending || window == nullptr) {
        return false;
    }
    showPending = false;
    SDL_ShowWindow(window);
    return true;
}

void activateWindow() {
    if (window != nullptr) {
        SDL_RaiseWindow(window);
    }
}

void releaseWindow() {
    closeWindow();
    iconPixels = {};
    iconWidth = 0;
    iconHeight = 0;
}

} // namespace desktop
