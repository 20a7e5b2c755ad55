// Numbered pictures drawn onto the back buffer, clipped at its edges. A
// number that holds no sprite draws nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/picture.h"

namespace draw {

using platform::PictureArea;

// From a complete BMP file image; a damaged image leaves the number empty.
void loadSpriteImage(int32_t number, const uint8_t* image, size_t size);
// Keyed draws of the sprite leave out exactly this colour from now on.
void setSpriteKeyColour(int32_t number, uint32_t colour);
// The w x h rectangle of the back buffer at (x, y), without a key colour. A
// rectangle not wholly on the screen makes nothing and leaves the number as
// it was.
void grabSprite(int32_t number, int32_t x, int32_t y, int32_t w, int32_t h);
void drawSprite(int32_t number, int32_t x, int32_t y);
// A sprite without a key colour is drawn whole, as by drawSprite.
void drawSpriteKeyed(int32_t number, int32_t x, int32_t y);
// Clears to the colour exactly the pixels that a keyed draw of the sprite at
// (x, y) would leave as they are: a picture cleared so and then drawn over
// with the sprite is the one cleared whole, without filling what the sprite
// covers anyway. A number that holds no sprite clears the whole screen.
void clearAroundSprite(int32_t number, int32_t x, int32_t y, uint32_t colour);
// Draws the sprite as drawSprite does, but only on the pixels that a keyed
// draw of the sprite `cover` at (coverX, coverY) would leave as they are:
// once the cover is drawn, the picture is the one drawn whole.
void drawSpriteAround(int32_t number, int32_t x, int32_t y, int32_t cover, int32_t coverX,
                      int32_t coverY);
void discardSprites();

// From now on the sprite operations draw and clear only inside this part of
// the picture, as if the picture ended at its edges, until clipToScreen.
void clipTo(const PictureArea& area);
void clipToScreen();
// The smallest area, cut to the screen, holding every pixel that a keyed
// draw of the sprite at (x, y) writes: none of its key pixels, and all of
// it without a key colour. Empty where the draw writes nothing.
PictureArea keyedCover(int32_t number, int32_t x, int32_t y);
// The same for a draw of the whole sprite.
PictureArea wholeCover(int32_t number, int32_t x, int32_t y);

} // namespace draw
