// Sprites of plain colours for the composed-frame tests: each picture shows
// in a colour of its own, so a frame tells which sprite stands where.
#pragma once

#include <cstdint>

#include "draw/back_buffer.h"

namespace present_test {

constexpr uint32_t GrassColour = draw::rgb(30, 120, 10);
constexpr uint32_t SkyColour = draw::rgb(128, 128, 255);
constexpr uint32_t SkyLeftEdge = draw::rgb(0, 0, 160);
constexpr uint32_t SkyRightEdge = draw::rgb(0, 160, 160);
constexpr uint32_t BackdropColour = draw::rgb(147, 147, 147);
constexpr uint32_t BushColour = draw::rgb(0, 128, 0);
constexpr uint32_t GreyGemColour = draw::rgb(96, 96, 96);
constexpr uint32_t MarkerColour = draw::rgb(255, 255, 255);

// Gem colours 1..4, in the same order as the well's values.
constexpr uint32_t GemColours[5] = {0, draw::rgb(200, 0, 0), draw::rgb(200, 200, 0),
                                    draw::rgb(0, 200, 0), draw::rgb(0, 0, 200)};

constexpr uint32_t digitColour(int32_t digit) {
    return draw::rgb(250, static_cast<uint32_t>(10 + 20 * digit), 100);
}

// A gem sprite is 34 x 41 like a cell of the gem sheet, but only its
// top-left 32 x 32 pixels are coloured, so gems on the 32-pixel grid never
// cover each other and each one's place is read off exactly.
constexpr int32_t GemSquare = 32;

// The sky band (384 x 145, one-pixel edge columns of their own colour, not
// keyed), the gems 100..107 and the digits 300..309 (32 x 34, solid).
void loadTestSprites();

// A backdrop of BackdropColour with the sky opening x 31..412, y 69..210
// keyed out, and a foreground that is keyed out except for a bush at
// x 370..457, y 341..479.
void loadTestBackdropAndForeground();

// One more gem sprite of the test kind, for a sprite number the game must
// never draw.
void loadGemSprite(int32_t number, uint32_t colour);

void openTestScreen();

} // namespace present_test
