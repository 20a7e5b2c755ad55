#include <algorithm>

#include <SDL.h>

#include "platform/back_buffer.h"
#include "platform/clock.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/shell_internal.h"

namespace platform {

namespace {

SDL_Texture* picture = nullptr;  // the back buffer's copy, one texel per pixel
SDL_Texture* enlarged = nullptr; // the picture at a whole multiple of its size
int enlargedFactor = 0;

// The pace of the picture while a drop-down menu holds the game.
constexpr int32_t menuFramePeriod = 16;

} // namespace

void releaseTexture(SDL_Texture*& texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

void releaseFrameTextures() {
    releaseTexture(picture);
    releaseTexture(enlarged);
    enlargedFactor = 0;
}

static bool uploadPicture() {
    if (picture == nullptr) {
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    backBuffer->w, backBuffer->h);
        if (picture == nullptr) {
            return false;
        }
    }
    return SDL_UpdateTexture(picture, nullptr, backBuffer->pixels, backBuffer->pitch) == 0;
}

// Below the menu bar, over the rest of the client area when stretching.
static SDL_Rect pictureArea(int width, int height, int top) {
    const ScreenPlacement& place = screenPlacement;
    if (place.autoStretch != 0) {
        return {0, top, width - place.rightOffset, height - top - place.bottomOffset};
    }
    return {place.x, top + place.y, backBuffer->w, backBuffer->h};
}

// The menu bar paints its own rows; only a picture that leaves some of the
// rest uncovered needs the frame cleared first.
static bool coversBelowBar(const SDL_Rect& area, int width, int height, int top) {
    return area.x <= 0 && area.y <= top && area.x + area.w >= width && area.y + area.h >= height;
}

static bool makeEnlarged(int factor) {
    if (enlargedFactor == factor) {
        return true;
    }
    releaseTexture(enlarged);
    enlarged = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                 backBuffer->w * factor, backBuffer->h * factor);
    enlargedFactor = enlarged != nullptr ? factor : 0;
    if (enlarged != nullptr) {
        SDL_SetTextureScaleMode(enlarged, SDL_ScaleModeLinear);
    }
    return enlarged != nullptr;
}

// Crisp at any size: every picture pixel becomes the same whole number of
// screen pixels, and only the remainder up to the area is smoothed, so that
// pixels neither blur nor come out in uneven widths.
static void copyPicture(const SDL_Rect& area) {
    const int factor = std::max(1, std::min(area.w / backBuffer->w, area.h / backBuffer->h));
    const bool exact = area.w == backBuffer->w * factor && area.h == backBuffer->h * factor;
    if (exact || factor == 1 || !makeEnlarged(factor)) {
        SDL_SetTextureScaleMode(picture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer, picture, nullptr, &area);
        return;
    }
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer, enlarged);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, enlarged, nullptr, &area);
}

void showFrame() {
    if (renderer == nullptr || backBuffer == nullptr) {
        return;
    }
    if (!uploadPicture()) {
        return;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const int top = menuShown ? menuBarHeight() : 0;
    const SDL_Rect area = pictureArea(width, height, top);
    if (!coversBelowBar(area, width, height, top)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    copyPicture(area);
    drawMenuBar(width, height);
    SDL_RenderPresent(renderer);
}

// As under a system's modal menu loop, the game stands still while a
// drop-down is open: the picture and the menu are redrawn at the frame pace,
// and in between the program waits for input without using the processor.
static void holdWhileMenuOpen() {
    while (menuDropDownOpen() && !closeRequested) {
        const uint32_t due = clockMilliseconds() + menuFramePeriod;
        for (int32_t left = menuFramePeriod; left > 0; left = int32_t(due - clockMilliseconds())) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, left) == 1) {
                takeMenuLoopEvent(event);
            }
        }
        showFrame();
    }
}

void flipScreen() {
    const bool arriving = showWindowWhenReady();
    showFrame();
    if (arriving) {
        activateWindow();
    }
    holdWhileMenuOpen();
}

} // namespace platform
