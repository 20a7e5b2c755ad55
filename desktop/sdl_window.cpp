#include "platform/window.h"

#include <SDL.h>

#include <vector>

#include "desktop/menu_bar.h"
#include "desktop/window_part.h"
#include "platform/menu.h"

namespace {

using platform::KeepPosition;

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

int placement(int32_t coordinate) {
    return coordinate == KeepPosition ? int(SDL_WINDOWPOS_CENTERED) : int(coordinate);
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
// gets a menu bar next, drawn inside the window: it is made with the bar's
// rows already, so that the resize which follows the menu finds it at its
// size. SDL on X11 waits about 10 ms for the window manager at each resize.
void openWindow(int32_t number, int32_t x, int32_t y, int32_t innerWidth, int32_t innerHeight,
                const char* title, int32_t style) {
    if (number != 1) {
        return;
    }
    closeWindow();
    const Uint32 flags = SDL_WINDOW_HIDDEN | (style == StyleBorderless ? SDL_WINDOW_BORDERLESS : 0);
    const int height = innerHeight + (style == StyleWindowed ? menuBarHeight() : 0);
    window = SDL_CreateWindow(title, placement(x), placement(y), innerWidth, height, flags);
    if (window == nullptr) {
        return;
    }
    applyIcon();
    showPending = true;
}

WindowHandle windowHandle(int32_t number) {
    return number == 1 ? window : nullptr;
}

// Positions are those of the outer frame, sizes those of the client area;
// SDL places windows by their client area. A size that is already right is
// not set again: SDL would make the window's surface anew.
void resizeWindow(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (number != 1 || window == nullptr) {
        return;
    }
    int currentWidth = 0, currentHeight = 0;
    SDL_GetWindowSize(window, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) {
        SDL_SetWindowSize(window, width, height);
    }
    if (x == KeepPosition && y == KeepPosition) {
        return;
    }
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
    int clientX = 0, clientY = 0;
    SDL_GetWindowPosition(window, &clientX, &clientY);
    SDL_SetWindowPosition(window, x == KeepPosition ? clientX : x + left,
                          y == KeepPosition ? clientY : y + top);
}

void setWindowTopmost(int32_t number, int32_t on) {
    if (number == 1 && window != nullptr) {
        SDL_SetWindowAlwaysOnTop(window, on != 0 ? SDL_TRUE : SDL_FALSE);
    }
}

} // namespace platform

namespace desktop {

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
