#include "platform/back_buffer.h"

#include "platform/picture_internal.h"
#include "platform/picture_memory.h"
#include "platform/screen.h"

namespace platform {

SDL_Surface* backBuffer = nullptr;
ScreenPlacement screenPlacement{};

void openScreenInWindow(WindowHandle handle, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t autoStretch, int32_t rightOffset, int32_t bottomOffset) {
    closeScreen();
    backBuffer = makePicture(ScreenWidth, ScreenHeight, SDL_PIXELFORMAT_XRGB8888);
    screenPlacement = {handle, x, y, width, height, autoStretch, rightOffset, bottomOffset};
}

void clearScreen(uint32_t colour) {
    if (backBuffer == nullptr) {
        return;
    }
    SDL_FillRect(backBuffer, nullptr, mapRgb(backBuffer->format, colour));
}

void closeScreen() {
    discardSprites();
    freePicture(backBuffer);
    backBuffer = nullptr;
}

uint32_t readPixel(int32_t x, int32_t y) {
    if (backBuffer == nullptr || x < 0 || y < 0 || x >= backBuffer->w || y >= backBuffer->h) {
        return 0;
    }
    const auto* row = static_cast<const uint8_t*>(backBuffer->pixels) + y * backBuffer->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, backBuffer->format, &r, &g, &b);
    return rgb(r, g, b);
}

} // namespace platform
