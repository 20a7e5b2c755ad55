// Numbered pictures drawn onto the back buffer, clipped to its edges.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// From a complete BMP file image; a malformed image leaves the number empty.
void loadSpriteImage(int32_t number, const uint8_t* image, size_t size);
void setSpriteKeyColour(int32_t number, uint32_t colour);
void grabSprite(int32_t number, int32_t x, int32_t y, int32_t w, int32_t h);
void drawSprite(int32_t number, int32_t x, int32_t y);
void drawSpriteKeyed(int32_t number, int32_t x, int32_t y);

} // namespace platform
