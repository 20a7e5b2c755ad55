#include "game/state.h"

#include <algorithm>
#include <cstdint>

#include "game/particles.h"
#include "game/random.h"

namespace game {

State state;

static void emptyWell() {
    for (int32_t col = 0; col < WellColumns; ++col) {
        for (int32_t row = 0; row < WellRows; ++row) {
            WellGrid[col][row] = Empty;
            MatchMarks[col][row] = 0;
            SlideOffsets[col][row] = 0;
        }
        WellGrid[col][FloorRow] = Floor;
    }
}

// Points still being counted belong to the game that earned them: they reach
// the high score at once instead of flowing into the next game's score.
static void settlePendingScore() {
    int64_t finalScore = static_cast<int64_t>(score) + pendingScore;
    hiScore =
        static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(hiScore, finalScore), INT32_MAX));
    pendingScore = 0;
}

void newGameReset() {
    emptyWell();
    clearParticles();
    resetBlockPosition();
    settlePendingScore();
    score = 0;
    level = 1;
    paused = 0;
    levelProgress = 0;
    gemsCleared = 0;
    rollNextBlock();
    promoteNextBlock();
}

void resetBlockPosition() {
    FallingBlock.x = PreviewBlockX;
    FallingBlock.targetX = EntryX;
    FallingBlock.y = PreviewBlockY;
    FallingBlock.fallPosition = static_cast<float>(EntryY);
}

void emptyFallingBlock() {
    FallingBlock.topLeft = Empty;
    FallingBlock.topRight = Empty;
    FallingBlock.bottomRight = Empty;
    FallingBlock.bottomLeft = Empty;
}

void emptyBothBlocks() {
    emptyFallingBlock();
    NextBlock = NextBlockRecord{};
}

void clearPlayLatchesWhilePaused() {
    if (paused != 1) {
        return;
    }
    ControlLatches.drop = KeyUp;
    ControlLatches.moveLeft = KeyUp;
    ControlLatches.moveRight = KeyUp;
    ControlLatches.rotateCcw = KeyUp;
    ControlLatches.rotateCw = KeyUp;
}

void rollNextBlock() {
    NextBlock.topLeft = random(ColourRange) + 1;
    NextBlock.topRight = random(ColourRange) + 1;
    NextBlock.bottomRight = random(ColourRange) + 1;
    NextBlock.bottomLeft = random(ColourRange) + 1;
}

void promoteNextBlock() {
    FallingBlock.topLeft = NextBlock.topLeft;
    FallingBlock.topRight = NextBlock.topRight;
    FallingBlock.bottomRight = NextBlock.bottomRight;
    FallingBlock.bottomLeft = NextBlock.bottomLeft;
    rollNextBlock();
}

} // namespace game
