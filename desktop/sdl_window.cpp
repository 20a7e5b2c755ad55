#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "desktop/menu_bar.h"
#include "desktop/window_part.h"
#if GLINTFALL_X_WINDOW_FRAME
#include "desktop/x_window_frame.h"
#endif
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
void openWindow(const char* title, WindowStyle style) {
    closeWindow();
    const bool windowed = style == WindowStyle::Windowed;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (windowed ? 0 : SDL_WINDOW_BORDERLESS);
    const int height = PictureHeight + (windowed ? menuBarHeightAt(OwnSize) : 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureWidth,
                              height, flags);
    if (window == nullptr) {
        return;
    }
    applyIcon();
    showPending = true;
}

// Sizes are those of the client area. A size that is already right is not
// set again: SDL would make the window's surface anew.
void resizeWindow(int32_t width, int32_t height) {
    if (window == nullptr) {
        return;
    }
    int currentWidth = 0, currentHeight = 0;
    SDL_GetWindowSize(window, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) {
        SDL_SetWindowSize(window, width, height);
    }
}

// The position is the outer frame's; SDL places windows by their client
// area.
void placeWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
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
