#include "tests/present/test_sprites.h"

#include <vector>

#include "draw/sprites.h"
#include "present/catalogue.h"
#include "tests/present/bmp_builder.h"

namespace present_test {

namespace {

void load(int32_t number, const std::vector<uint8_t>& image, bool keyed) {
    draw::loadSpriteImage(number, image.data(), image.size());
    if (keyed) {
        draw::setSpriteKeyColour(number, present::KeyColour);
    }
}

void loadEmptyGem(int32_t number) {
    load(number, makeBmp(34, 41, {present::KeyColour}, [](int32_t, int32_t) { return 0; }), true);
}

} // namespace

void loadGemSprite(int32_t number, uint32_t colour) {
    load(number,
         makeBmp(34, 41, {present::KeyColour, colour},
                 [](int32_t x, int32_t y) { return x < GemSquare && y < GemSquare ? 1 : 0; }),
         true);
}

void loadTestSprites() {
    load(present::SpriteSky,
         makeBmp(384, 145, {SkyColour, SkyLeftEdge, SkyRightEdge},
                 [](int32_t x, int32_t) { return x == 0     ? 1
                                                 : x == 383 ? 2
                                                            : 0; }),
         false);
    loadEmptyGem(present::SpriteGemBase);
    for (int32_t colour = 1; colour <= 4; colour++) {
        loadGemSprite(present::SpriteGemBase + colour, GemColours[colour]);
    }
    loadEmptyGem(present::SpriteGemBase + 5);
    loadGemSprite(present::SpriteGreyGem, GreyGemColour);
    loadGemSprite(present::SpriteLandingMarker, MarkerColour);
    for (int32_t digit = 0; digit <= 9; digit++) {
        load(present::SpriteDigitBase + digit,
             makeBmp(32, 34, {digitColour(digit)}, [](int32_t, int32_t) { return 0; }), true);
    }
}

void loadTestBackdropAndForeground() {
    load(present::SpriteBackdrop,
         makeBmp(640, 480, {present::KeyColour, BackdropColour},
                 [](int32_t x, int32_t y) {
                     return x >= 31 && x <= 412 && y >= 69 && y <= 210 ? 0 : 1;
                 }),
         true);
    load(present::SpriteForeground,
         makeBmp(640, 480, {present::KeyColour, BushColour},
                 [](int32_t x, int32_t y) { return x >= 370 && x <= 457 && y >= 341 ? 1 : 0; }),
         true);
}

void openTestScreen() {
    draw::openScreen();
}

} // namespace present_test
