#include "desktop/window_pixels.h"

#include <SDL.h>

// SDL's window surface is the client area pixel for pixel wherever the
// window's size is counted in pixels (X11, Windows). On Wayland the window
// is counted in the compositor's logical units, and SDL makes the surface
// at that size and has it enlarged on an output of a larger scale: blurred
// or with uneven pixels. A window made high-DPI there is drawn on a surface
// of its own at its real size, shown through a renderer's texture of the
// same size, one texel per pixel.

namespace {

SDL_Window* ownFor = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
SDL_Surface* pixels = nullptr;

bool countedInPixels(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_ALLOW_HIGHDPI) == 0;
}

void releaseSurface() {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_FreeSurface(pixels);
    pixels = nullptr;
}

// The game paces its frames itself: no wait for the display's refresh.
bool openRenderer(SDL_Window* window) {
    if (ownFor == window && renderer != nullptr) {
        return true;
    }
    desktop::releaseWindowPixels();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    ownFor = renderer != nullptr ? window : nullptr;
    return renderer != nullptr;
}

bool surfaceFits(int width, int height) {
    if (pixels != nullptr && pixels->w == width && pixels->h == height) {
        return true;
    }
    releaseSurface();
    pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    texture = pixels != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, width, height)
                                : nullptr;
    if (texture == nullptr) {
        releaseSurface();
        return false;
    }
    SDL_FillRect(pixels, nullptr, 0);
    return true;
}

void upload(const SDL_Rect& band) {
    const auto* first = static_cast<const uint8_t*>(pixels->pixels) + band.y * pixels->pitch +
                        band.x * pixels->format->BytesPerPixel;
    SDL_UpdateTexture(texture, &band, first, pixels->pitch);
}

} // namespace

namespace desktop {

SDL_Surface* windowPixels(SDL_Window* window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (countedInPixels(window)) {
        return SDL_GetWindowSurface(window);
    }
    int width = 0, height = 0;
    if (!openRenderer(window) || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 ||
        width <= 0 || height <= 0 || !surfaceFits(width, height)) {
        return nullptr;
    }
    return pixels;
}

// The renderer's buffers are drawn whole at every present.
void showWindowPixels(SDL_Window* window, const SDL_Rect* bands, int count) {
    if (window == nullptr) {
        return;
    }
    if (countedInPixels(window)) {
        if (count > 0) {
            SDL_UpdateWindowSurfaceRects(window, bands, count);
        } else {
            SDL_UpdateWindowSurface(window);
        }
        return;
    }
    if (window != ownFor || texture == nullptr) {
        return;
    }
    if (count > 0) {
        for (int i = 0; i < count; i++) {
            upload(bands[i]);
        }
    } else {
        upload({0, 0, pixels->w, pixels->h});
    }
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void releaseWindowPixels() {
    releaseSurface();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    ownFor = nullptr;
}

} // namespace desktop
