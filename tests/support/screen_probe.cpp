#include "tests/support/screen_probe.h"

#include <algorithm>
#include <iterator>

#include "draw/back_buffer.h"
#include "draw/sprites.h"

namespace screen_probe {

namespace {

// Two clear colours far apart: no pixel of a sprite can match both.
constexpr uint32_t firstClear = draw::rgb(1, 2, 3);
constexpr uint32_t secondClear = draw::rgb(250, 251, 252);

} // namespace

Screen readScreen() {
    return Screen(std::begin(draw::backBuffer), std::end(draw::backBuffer));
}

Box differingBox(const Screen& a, const Screen& b) {
    int32_t left = draw::ScreenWidth, top = draw::ScreenHeight, right = -1, bottom = -1;
    for (int32_t y = 0; y < draw::ScreenHeight; ++y) {
        for (int32_t x = 0; x < draw::ScreenWidth; ++x) {
            size_t i = static_cast<size_t>(y) * draw::ScreenWidth + x;
            if (a[i] != b[i]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Box drawnBox(int32_t number, int32_t x, int32_t y, bool keyed) {
    Box box{0, 0, 0, 0};
    for (uint32_t clear : {firstClear, secondClear}) {
        draw::clearScreen(clear);
        Screen before = readScreen();
        if (keyed) {
            draw::drawSpriteKeyed(number, x, y);
        } else {
            draw::drawSprite(number, x, y);
        }
        Box part = differingBox(before, readScreen());
        if (part.w == 0) {
            continue;
        }
        if (box.w == 0) {
            box = part;
            continue;
        }
        int32_t right = std::max(box.x + box.w, part.x + part.w);
        int32_t bottom = std::max(box.y + box.h, part.y + part.h);
        box.x = std::min(box.x, part.x);
        box.y = std::min(box.y, part.y);
        box.w = right - box.x;
        box.h = bottom - box.y;
    }
    return box;
}

bool coversExactly(int32_t number, int32_t w, int32_t h) {
    struct Probe {
        uint32_t corner, right, below;
    };
    auto probe = [&](uint32_t clear) {
        draw::clearScreen(clear);
        draw::drawSprite(number, 0, 0);
        return Probe{draw::readPixel(w - 1, h - 1),
                     w < draw::ScreenWidth ? draw::readPixel(w, 0) : clear,
                     h < draw::ScreenHeight ? draw::readPixel(0, h) : clear};
    };
    Probe a = probe(firstClear);
    Probe b = probe(secondClear);
    return a.corner == b.corner && a.right == firstClear && a.below == firstClear &&
           b.right == secondClear && b.below == secondClear;
}

bool isEmpty(int32_t number) {
    for (uint32_t clear : {firstClear, secondClear}) {
        draw::clearScreen(clear);
        draw::drawSprite(number, 0, 0);
        if (draw::readPixel(0, 0) != clear) {
            return false;
        }
    }
    return true;
}

} // namespace screen_probe
