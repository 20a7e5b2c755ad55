// What the back buffer and the sprites of the picture layer share.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Every sprite released; they belong to the back buffer they were made for.
void discardSprites();

inline Uint32 mapRgb(const SDL_PixelFormat* format, uint32_t rgb) {
    return SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
}

} // namespace platform
