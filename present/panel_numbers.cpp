#include <charconv>
#include <cstdint>

#include "draw/sprites.h"
#include "present/catalogue.h"
#include "present/compose.h"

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

void drawNumber(int32_t x, int32_t y, int32_t value) {
    const uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char text[10];
    const char* end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    int32_t digitX = firstDigitX(x, value);
    for (const char* digit = text; digit != end; digit++) {
        draw::drawSpriteKeyed(SpriteDigitBase + (*digit - '0'), digitX, y);
        digitX += 32;
    }
}

} // namespace present
