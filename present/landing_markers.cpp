#include <cstdint>

#include "game/state.h"
#include "present/compose.h"

namespace present {

namespace {

// In a settled well a column's empty cells are all above its gems, so the
// two lowest of them are where the block's gems of that column come to rest.
int32_t markerY(int32_t column) {
    int32_t emptyRows = 0;
    for (int32_t row = 0; row < game::WellRows; row++) {
        if (state.game.WellGrid[column][row] == 0) {
            emptyRows++;
        }
    }
    return game::CellSize * (emptyRows - 2);
}

} // namespace

void computeLandingMarkers() {
    const int32_t left = state.game.FallingBlock.targetX / 32;
    const int32_t right = (state.game.FallingBlock.targetX + 32) / 32;
    state.composition.markerYLeft = markerY(left);
    state.composition.markerYRight = markerY(right);
}

} // namespace present
