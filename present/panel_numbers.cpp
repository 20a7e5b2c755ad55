#include <charconv>
#include <cstdint>

#include "draw/sprites.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "present/scene.h"

namespace present {

namespace {

// Every threshold a value exceeds moves its first digit half a glyph left,
// which keeps numbers of up to eight digits centred under the panel labels.
constexpr int32_t DigitThresholds[7] = {9, 99, 999, 9999, 99999, 999999, 9999999};

int32_t firstDigitX(int32_t x, int32_t value) {
    int32_t first = x + 80;
    for (int32_t threshold : DigitThresholds) {
        if (value > threshold) {
            first -= 16;
        }
    }
    return first;
}

} // namespace

void placeNumber(Placed* digits, int32_t x, int32_t y, int32_t value) {
    const uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char text[DigitsPerNumber];
    const char* end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    int32_t digitX = firstDigitX(x, value);
    int32_t n = 0;
    for (const char* digit = text; digit != end; digit++, n++) {
        digits[n] = placeKeyed(SpriteDigitBase + (*digit - '0'), digitX, y);
        digitX += 32;
    }
    for (; n < DigitsPerNumber; n++) {
        digits[n] = Placed{};
    }
}

void drawNumber(int32_t x, int32_t y, int32_t value) {
    Placed digits[DigitsPerNumber];
    placeNumber(digits, x, y, value);
    for (const Placed& digit : digits) {
        if (digit.sprite != NoSprite) {
            draw::drawSpriteKeyed(digit.sprite, digit.x, digit.y);
        }
    }
}

} // namespace present
