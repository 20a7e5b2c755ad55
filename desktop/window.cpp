#include "platform/window.h"

#include <SDL.h>

#include "assets/embedded.h"
#include "platform/back_buffer.h"
#include "platform/menu.h"
#include "platform/shell_internal.h"
#include "platform/sound_device.h"

namespace platform {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
uint32_t windowSerial = 0;
static bool showPending = false;

// The software renderer draws into SDL's window framebuffer; left to itself
// SDL would first try a GL context to see whether to put that framebuffer
// on a texture, loading the whole GL driver for nothing.
bool initGraphics() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

static void closeWindow() {
    destroyMenu();
    releaseFrameTextures();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
}

static void setIcon(SDL_Window* target) {
    SDL_Surface* icon =
        SDL_LoadBMP_RW(SDL_RWFromConstMem(assets::iconBmp.data, int(assets::iconBmp.size)), 1);
    if (icon == nullptr) {
        return;
    }
    SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 255, 0, 255));
    SDL_SetWindowIcon(target, icon);
    SDL_FreeSurface(icon);
}

static int placement(int32_t coordinate) {
    return coordinate == KeepPosition ? int(SDL_WINDOWPOS_CENTERED) : int(coordinate);
}

// Made hidden and shown with its first picture, so that the renderer is
// switched to before anything is on the screen. A window with a title bar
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
    windowSerial++;
    if (window == nullptr) {
        return;
    }
    renderer = createRenderer(window);
    setIcon(window);
    showPending = true;
}

bool showWindowWhenReady() {
    if (!showPending || window == nullptr) {
        return false;
    }
    showPending = false;
    SDL_ShowWindow(window);
    return true;
}

// Asked for once the first picture is up: the request is a round trip
// through the window manager, which the first frame need not wait for.
void activateWindow() {
    if (window != nullptr) {
        SDL_RaiseWindow(window);
    }
}

WindowHandle windowHandle(int32_t number) {
    return number == 1 ? window : nullptr;
}

// Positions are those of the outer frame, sizes those of the client area;
// SDL places windows by their client area.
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

void releasePlatform() {
    closeWindow();
    releaseSound();
    closeScreen();
    SDL_Quit();
}

} // namespace platform
