#include "draw/back_buffer.h"

#include <algorithm>
#include <iterator>

#include "draw/sprites.h"
#include "state/state.h"

namespace draw {

alignas(64) uint32_t backBuffer[ScreenWidth * ScreenHeight];

// The sprites belong to the screen they were made for: a display switch
// opens a new screen and loads them again.
void openScreen() {
    discardSprites();
    clearScreen(0);
}

void clearScreen(uint32_t colour) {
    std::fill(std::begin(backBuffer), std::end(backBuffer), colour & 0xFFFFFFu);
    state.drawing.pictureVersion++;
}

uint32_t readPixel(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) {
        return 0;
    }
    return backBuffer[y * ScreenWidth + x];
}

} // namespace draw
