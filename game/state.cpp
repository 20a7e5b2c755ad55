#include "game/state.h"

#include <algorithm>
#include <cstdint>

#include "game/particles.h"
#include "game/random.h"

namespace game {

static void emptyWell() {
    for (int32_t col = 0; col < WellColumns; ++col) {
        for (int32_t row = 0; row < WellRows; ++row) {
            state.game.WellGrid[col][row] = Empty;
            state.game.MatchMarks[col][row] = 0;
            state.game.SlideOffsets[col][row] = 0;
        }
        state.game.WellGrid[col][FloorRow] = Floor;
    }
}

// Points still being counted belong to the game that earned them: they reach
// the high score at once instead of flowing into the next game's score.
static void settlePendingScore() {
    int64_t finalScore = static_cast<int64_t>(state.game.score) + state.game.pendingScore;
    state.game.hiScore = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(state.game.hiScore, finalScore), INT32_MAX));
    state.game.pendingScore = 0;
}

void newGameReset() {
    emptyWell();
    clearParticles();
    resetBlockPosition();
    settlePendingScore();
    state.game.score = 0;
    state.game.level = 1;
    state.game.paused = 0;
    state.game.levelProgress = 0;
    state.game.gemsCleared = 0;
    rollNextBlock();
    promoteNextBlock();
}

void resetBlockPosition() {
    state.game.FallingBlock.x = PreviewBlockX;
    state.game.FallingBlock.targetX = EntryX;
    state.game.FallingBlock.y = PreviewBlockY;
    state.game.FallingBlock.fallPosition = static_cast<float>(EntryY);
}

void emptyFallingBlock() {
    state.game.FallingBlock.topLeft = Empty;
    state.game.FallingBlock.topRight = Empty;
    state.game.FallingBlock.bottomRight = Empty;
    state.game.FallingBlock.bottomLeft = Empty;
}

void emptyBothBlocks() {
    emptyFallingBlock();
    state.game.NextBlock = NextBlockRecord{};
}

void clearPlayLatchesWhilePaused() {
    if (state.game.paused != 1) {
        return;
    }
    state.game.ControlLatches.drop = KeyUp;
    state.game.ControlLatches.moveLeft = KeyUp;
    state.game.ControlLatches.moveRight = KeyUp;
    state.game.ControlLatches.rotateCcw = KeyUp;
    state.game.ControlLatches.rotateCw = KeyUp;
}

void rollNextBlock() {
    state.game.NextBlock.topLeft = random(ColourRange) + 1;
    state.game.NextBlock.topRight = random(ColourRange) + 1;
    state.game.NextBlock.bottomRight = random(ColourRange) + 1;
    state.game.NextBlock.bottomLeft = random(ColourRange) + 1;
}

void promoteNextBlock() {
    state.game.FallingBlock.topLeft = state.game.NextBlock.topLeft;
    state.game.FallingBlock.topRight = state.game.NextBlock.topRight;
    state.game.FallingBlock.bottomRight = state.game.NextBlock.bottomRight;
    state.game.FallingBlock.bottomLeft = state.game.NextBlock.bottomLeft;
    rollNextBlock();
}

} // namespace game
