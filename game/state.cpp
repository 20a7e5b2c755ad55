#include "game/state.h"

#include <algorithm>
#include <cstdint>

#include "game/particles.h"
#include "game/random.h"

namespace game {

int32_t WellGrid[WellColumns][WellRows + 1];
int32_t MatchMarks[WellColumns][WellRows];
int32_t SlideOffsets[WellColumns][WellRows];

FallingBlockRecord FallingBlock;
NextBlockRecord NextBlock;
ControlLatchRecord ControlLatches;

int32_t GamePhase;
int32_t SoundCue;

int32_t score;
int32_t pendingScore;
int32_t hiScore;
int32_t gemsCleared;
int32_t level;
int32_t levelProgress;
int32_t chainCount;
int32_t clearPoints;
int32_t lockTimer;
int32_t busy;
int32_t rotationFrames;
int32_t rotationColumn;
int32_t paused;
int32_t soundOn;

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

void startUpState() {
    score = 0;
    pendingScore = 0;
    hiScore = 0;
    gemsCleared = 0;
    level = 1;
    levelProgress = 0;
    chainCount = 0;
    clearPoints = 0;
    lockTimer = 0;
    busy = 0;
    rotationFrames = 0;
    rotationColumn = 0;
    paused = 0;
    soundOn = 1;
    GamePhase = Title;
    ControlLatches = ControlLatchRecord{};
    SoundCue = CueNone;
    FallingBlock = FallingBlockRecord{};
    FallingBlock.x = previewX;
    FallingBlock.y = previewY;
    NextBlock = NextBlockRecord{};
    emptyWell();
    clearParticles();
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
