#include "game/state.h"

#include <algorithm>
#include <cstdint>

#include "game/particles.h"
#include "game/random.h"

namespace game {

// Every record is declared once, here, with the value it has when the program
// starts: an empty well on its floor, the title phase, level 1, sound on.
static_assert(WellColumns == 12 && WellRows == 12, "one column below per well column");
#define EMPTY_COLUMN                                                                               \
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Floor }
int32_t WellGrid[WellColumns][WellRows + 1] = {
    EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN,
    EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN,
};
#undef EMPTY_COLUMN
int32_t MatchMarks[WellColumns][WellRows] = {};
int32_t SlideOffsets[WellColumns][WellRows] = {};

FallingBlockRecord FallingBlock = {Empty, Empty, Empty, Empty, previewX, 0, previewY, 0.0f};
NextBlockRecord NextBlock = {Empty, Empty, Empty, Empty};
ControlLatchRecord ControlLatches = {KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp, KeyUp};

int32_t GamePhase = Title;
int32_t SoundCue = CueNone;

int32_t score = 0;
int32_t pendingScore = 0;
int32_t hiScore = 0;
int32_t gemsCleared = 0;
int32_t level = 1;
int32_t levelProgress = 0;
int32_t chainCount = 0;
int32_t clearPoints = 0;
int32_t lockTimer = 0;
int32_t busy = 0;
int32_t rotationFrames = 0;
int32_t rotationColumn = 0;
int32_t paused = 0;
int32_t soundOn = 1;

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
    FallingBlock.x = previewX;
    FallingBlock.targetX = entryX;
    FallingBlock.y = previewY;
    FallingBlock.fallPosition = -32.0f;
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
    NextBlock.topLeft = random(colourRange) + 1;
    NextBlock.topRight = random(colourRange) + 1;
    NextBlock.bottomRight = random(colourRange) + 1;
    NextBlock.bottomLeft = random(colourRange) + 1;
}

void promoteNextBlock() {
    FallingBlock.topLeft = NextBlock.topLeft;
    FallingBlock.topRight = NextBlock.topRight;
    FallingBlock.bottomRight = NextBlock.bottomRight;
    FallingBlock.bottomLeft = NextBlock.bottomLeft;
    rollNextBlock();
}

} // namespace game
