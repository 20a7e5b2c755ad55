#include "game/turn.h"

#include <cmath>

#include "game/cascade.h"
#include "game/state.h"

namespace game {

constexpr int32_t LockDelayFrames = 60;
// Every eighth block raises the level: each completed turn adds its share of
// the progress, and the eighth passes the limit.
constexpr int32_t BlocksPerLevel = 8;
constexpr int32_t ProgressPerBlock = 4;
constexpr int32_t ProgressLimit = 30;
static_assert(ProgressLimit / ProgressPerBlock + 1 == BlocksPerLevel);
constexpr int32_t DropSpeed = 16;
constexpr int32_t ApproachSpeed = 4;
constexpr int32_t LowestTop = 320;  // a block's top edge when it stands on the floor
constexpr int32_t RightmostX = 320; // a block's left edge in the last column but one
// Beyond this level the fall would outrun the one-row look-ahead of the
// landing test, so the fall step stops growing there (16 pixels per frame).
constexpr int32_t FastestFallLevel = 128;
// Above this fall step (level 16's), a block can sink a half cell into the
// column that a rightward approach is moving into before the approach
// arrives, and its lock would then write a gem over the one there. A move
// starts with the block at least a pixel above that column's stack, so the
// eight approach frames at this step or a slower one sink it 15 pixels at
// most, and the lock 16 pixels lower still writes above the stack.
constexpr float SinkingFallStep = 2.0f;

static int32_t cell(int32_t col, int32_t row) {
    return state.game.WellGrid[col][row];
}

static float fallStep() {
    int32_t speedLevel = state.game.level < FastestFallLevel ? state.game.level : FastestFallLevel;
    return static_cast<float>(speedLevel) / 8.0f;
}

static void newGameStep() {
    newGameReset();
    state.game.GamePhase = Entering;
}

static bool entryCellsOccupied() {
    return cell(5, 0) > 0 || cell(6, 0) > 0 || cell(5, 1) > 0 || cell(6, 1) > 0;
}

static void markWholeWell() {
    for (int32_t col = 0; col < WellColumns; ++col) {
        for (int32_t row = 0; row < WellRows; ++row) {
            if (cell(col, row) > 0) {
                state.game.MatchMarks[col][row] = 1;
            }
        }
    }
}

static void enteringStep() {
    FallingBlockRecord& b = state.game.FallingBlock;
    if (b.x > EntryX) {
        b.x -= 12;
    }
    if (b.y > EntryY) {
        b.y -= 4;
    }
    if (b.x < EntryX) {
        b.x += 1;
    }
    if (b.y < EntryY) {
        b.y += 1;
    }
    if (b.x == EntryX && b.y == EntryY) {
        state.game.GamePhase = Falling;
        if (entryCellsOccupied()) {
            state.game.GamePhase = GameOver;
            markWholeWell();
        }
    }
}

// The cell below the block's bottom row decides whether the block may move
// into a column. A falling block always meets a settled well, and that holds
// no gem above a free cell: a lock sets each gem onto an occupied cell, a
// collapse closes every gap, and a slide takes a column's top gems from the
// top down onto the neighbour's stack (a search over every gap-free well up
// to six columns wide found no slide that leaves a gap; the long random play
// checks it). So the two cells beside the block are free whenever that cell
// is, and testing them too is a guard that changes nothing in reachable play.
static bool columnFreeBeside(int32_t col) {
    int32_t top = state.game.FallingBlock.y / CellSize;
    for (int32_t row = top; row <= top + 2; ++row) {
        if (row >= 0 && cell(col, row) != 0) {
            return false;
        }
    }
    return true;
}

static void moveSideways() {
    FallingBlockRecord& b = state.game.FallingBlock;
    if (state.game.ControlLatches.moveLeft >= KeyPressed && b.targetX == b.x && b.targetX > 0 &&
        columnFreeBeside(b.x / CellSize - 1) && b.bottomLeft > 0) {
        b.targetX -= CellSize;
    }
    if (state.game.ControlLatches.moveRight >= KeyPressed && b.targetX == b.x &&
        b.targetX < RightmostX && columnFreeBeside(b.x / CellSize + 2) && b.bottomRight > 0) {
        b.targetX += CellSize;
    }
}

static void land() {
    state.game.GamePhase = LockDelay;
    state.game.lockTimer = LockDelayFrames;
    state.game.FallingBlock.x = state.game.FallingBlock.targetX;
}

static void fall() {
    FallingBlockRecord& b = state.game.FallingBlock;
    if (state.game.paused == 0) {
        b.fallPosition += fallStep();
    }
    b.y = static_cast<int32_t>(std::nearbyint(b.fallPosition));
    if (b.x < b.targetX) {
        b.x += ApproachSpeed;
    }
    if (b.x > b.targetX) {
        b.x -= ApproachSpeed;
    }
    if (b.y >= 0) {
        if (landingTest()) {
            land();
        }
    }
}

static void fallingStep() {
    FallingBlockRecord& b = state.game.FallingBlock;
    state.game.chainCount = 0;
    moveSideways();
    rotateBlock();
    bool falls = b.y < LowestTop;
    if (falls && state.game.ControlLatches.drop == KeyPressed) {
        state.game.GamePhase = Dropping;
        b.x = b.targetX;
    }
    if (falls) {
        fall();
    }
}

void rotateBlock() {
    FallingBlockRecord& b = state.game.FallingBlock;
    if (state.game.ControlLatches.rotateCcw == KeyPressed) {
        int32_t formerTopLeft = b.topLeft;
        b.topLeft = b.topRight;
        b.topRight = b.bottomRight;
        b.bottomRight = b.bottomLeft;
        b.bottomLeft = formerTopLeft;
        state.game.rotationFrames = 8;
        state.game.rotationColumn = 0;
    }
    if (state.game.ControlLatches.rotateCw == KeyPressed) {
        int32_t formerTopLeft = b.topLeft;
        b.topLeft = b.bottomLeft;
        b.bottomLeft = b.bottomRight;
        b.bottomRight = b.topRight;
        b.topRight = formerTopLeft;
        state.game.rotationFrames = 8;
        state.game.rotationColumn = 8;
    }
}

// The column a rightward approach is moving into is named by x only when
// the approach arrives. At slow falls that landing loses nothing and stays
// frame-exact; at faster ones the column is watched from the start.
static bool incomingColumnBlocks(int32_t top) {
    const FallingBlockRecord& b = state.game.FallingBlock;
    if (b.x >= b.targetX || fallStep() <= SinkingFallStep) {
        return false;
    }
    int32_t col = b.targetX / CellSize + 1;
    return (b.bottomRight > 0 && cell(col, top + 2) > 0) ||
           (b.topRight > 0 && cell(col, top + 1) > 0);
}

bool landingTest() {
    const FallingBlockRecord& b = state.game.FallingBlock;
    int32_t left = b.x / CellSize;
    int32_t top = b.y / CellSize;
    return (b.bottomRight > 0 && cell(left + 1, top + 2) > 0) ||
           (b.bottomLeft > 0 && cell(left, top + 2) > 0) ||
           (b.topRight > 0 && cell(left + 1, top + 1) > 0) ||
           (b.topLeft > 0 && cell(left, top + 1) > 0) || incomingColumnBlocks(top);
}

static void lockDelayStep() {
    if (state.game.lockTimer <= 0) {
        state.game.GamePhase = Dropping;
        state.game.SoundCue = CueImpact;
        return;
    }
    // The landing frame's fall step has already applied a rotate key; the
    // animation shows one quarter turn, so the gems turn once.
    bool landingFrame = state.game.lockTimer == LockDelayFrames;
    state.game.lockTimer -= 1;
    if (!landingFrame) {
        rotateBlock();
    }
}

static void lockGem(int32_t& gem, int32_t col, int32_t row) {
    if (gem > 0 && cell(col, row + 1) > 0) {
        state.game.WellGrid[col][row] = gem;
        gem = Empty;
    }
}

void lockStep() {
    FallingBlockRecord& b = state.game.FallingBlock;
    int32_t left = b.x / CellSize;
    int32_t top = b.y / CellSize;
    lockGem(b.bottomRight, left + 1, top + 1);
    lockGem(b.bottomLeft, left, top + 1);
    lockGem(b.topRight, left + 1, top);
    lockGem(b.topLeft, left, top);
}

static bool blockEmpty() {
    const FallingBlockRecord& b = state.game.FallingBlock;
    return b.topLeft == 0 && b.topRight == 0 && b.bottomRight == 0 && b.bottomLeft == 0;
}

static void droppingStep() {
    state.game.FallingBlock.y += DropSpeed;
    lockStep();
    if (blockEmpty()) {
        state.game.GamePhase = Sliding;
        state.game.SoundCue = CueImpact;
        resetBlockPosition();
    }
}

static void nextTurnStep() {
    state.game.levelProgress += ProgressPerBlock;
    if (state.game.levelProgress > ProgressLimit) {
        state.game.level += 1;
        state.game.levelProgress = 0;
    }
    resetBlockPosition();
    promoteNextBlock();
    state.game.GamePhase = Entering;
}

void turnStep() {
    if (state.game.GamePhase == Title && state.game.ControlLatches.start == KeyPressed) {
        state.game.GamePhase = NewGame;
    }
    if (state.game.GamePhase == NewGame) {
        newGameStep();
    }
    if (state.game.GamePhase == Entering) {
        enteringStep();
    }
    if (state.game.GamePhase == Falling) {
        fallingStep();
    }
    if (state.game.GamePhase == Dropping) {
        droppingStep();
    }
    if (state.game.GamePhase == LockDelay) {
        lockDelayStep();
    }
    if (state.game.GamePhase == Sliding) {
        slidingStep();
    }
    if (state.game.GamePhase == Matching) {
        matchingStep();
    }
    if (state.game.GamePhase == Clearing) {
        clearingStep();
    }
    if (state.game.GamePhase == Exploding) {
        explodingStep();
    }
    if (state.game.GamePhase == Collapsing) {
        collapsingStep();
    }
    if (state.game.GamePhase == NextTurn) {
        nextTurnStep();
    }
    if (state.game.GamePhase == GameOver) {
        gameOverStep();
    }
    if (state.game.GamePhase == GameOverEnd) {
        gameOverEndStep();
    }
}

} // namespace game
