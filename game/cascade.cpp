#include "game/cascade.h"

#include "game/particles.h"
#include "game/state.h"

namespace game {

constexpr int32_t SlideSpeed = 4;
constexpr int32_t CollapsePassesPerFrame = 7;
constexpr int32_t FirstClearDelay = 40;
constexpr int32_t ClearDelayStep = 15;
constexpr int32_t LastExplosionDelay = 10;
constexpr int32_t ExplosionDelayStep = 2;

bool slideStep() {
    bool sliding = false;
    for (int32_t col = 1; col < WellColumns; ++col) {
        for (int32_t row = 0; row < WellRows - 1; ++row) {
            int32_t v = WellGrid[col][row];
            int32_t tc = col - 1;
            int32_t tr = row + 1;
            if (v > 0 && (WellGrid[tc][tr] == 0 || SlideOffsets[tc][tr] > 0)) {
                sliding = true;
                SlideOffsets[col][row] += SlideSpeed;
                if (SlideOffsets[col][row] > CellSize) {
                    WellGrid[tc][tr] = v;
                    WellGrid[col][row] = Empty;
                    SlideOffsets[col][row] = 0;
                    SoundCue = CueImpact;
                }
            }
        }
    }
    return sliding;
}

static void markRun(int32_t col, int32_t row, int32_t dc, int32_t dr) {
    for (int32_t i = 0; i < 3; ++i) {
        MatchMarks[col + i * dc][row + i * dr] = 1;
    }
    SoundCue = CueMatch;
}

void markVerticalRuns() {
    for (int32_t row = 0; row < WellRows - 2; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            int32_t v = WellGrid[col][row];
            if (v > 0 && WellGrid[col][row + 1] == v && WellGrid[col][row + 2] == v) {
                markRun(col, row, 0, 1);
            }
        }
    }
}

void markHorizontalRuns() {
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns - 2; ++col) {
            int32_t v = WellGrid[col][row];
            if (v > 0 && WellGrid[col + 1][row] == v && WellGrid[col + 2][row] == v) {
                markRun(col, row, 1, 0);
            }
        }
    }
}

int32_t pointsForCount(int32_t gems) {
    static constexpr int32_t Points[] = {0, 0, 0, 10, 30, 50, 70, 100, 150, 200, 300, 500, 1000};
    if (gems < 0) {
        return 0;
    }
    return Points[gems < 12 ? gems : 12];
}

// A marked gem leaves the well as a particle that waits delay frames.
static void burstMarkedGem(int32_t col, int32_t row, int32_t delay) {
    spawnParticle(col, row, WellGrid[col][row], delay);
    WellGrid[col][row] = Empty;
    MatchMarks[col][row] = 0;
}

bool clearMarked() {
    int32_t n = 0;
    int32_t d = FirstClearDelay;
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (MatchMarks[col][row] > 0) {
                burstMarkedGem(col, row, d);
                gemsCleared += 1;
                d += ClearDelayStep;
                n += 1;
            }
        }
    }
    clearPoints = pointsForCount(n);
    return n > 0;
}

bool collapseStep() {
    bool fell = false;
    for (int32_t lower = WellRows - 1; lower >= 1; --lower) {
        int32_t upper = lower - 1;
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (WellGrid[col][lower] == 0 && WellGrid[col][upper] > 0) {
                WellGrid[col][lower] = WellGrid[col][upper];
                WellGrid[col][upper] = Empty;
                fell = true;
                SoundCue = CueImpact;
            }
        }
    }
    return fell;
}

void explodeMarked() {
    int32_t d = LastExplosionDelay;
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (MatchMarks[col][row] > 0) {
                d += ExplosionDelayStep;
            }
        }
    }
    for (int32_t row = WellRows - 1; row >= 0; --row) {
        for (int32_t col = WellColumns - 1; col >= 0; --col) {
            if (MatchMarks[col][row] > 0) {
                burstMarkedGem(col, row, d);
                d -= ExplosionDelayStep;
            }
        }
    }
}

void countUpScore() {
    if (pendingScore > 0) {
        score += 1;
        pendingScore -= 1;
    }
    if (score > hiScore) {
        hiScore = score;
    }
}

void slidingStep() {
    if (!slideStep()) {
        GamePhase = Matching;
    }
}

void matchingStep() {
    markVerticalRuns();
    markHorizontalRuns();
    GamePhase = Clearing;
}

void clearingStep() {
    chainCount += 1;
    GamePhase = clearMarked() ? Exploding : NextTurn;
}

// While paused the particles wait, and so does the phase.
void explodingStep() {
    if (paused == 0 && !updateParticles()) {
        GamePhase = Collapsing;
    }
}

void collapsingStep() {
    pendingScore += clearPoints * chainCount;
    clearPoints = 0;
    // The frame's last pass decides: the well has settled when it moved
    // nothing.
    bool fell = false;
    for (int32_t pass = 0; pass < CollapsePassesPerFrame; ++pass) {
        fell = collapseStep();
    }
    if (!fell) {
        GamePhase = Sliding;
    }
}

void gameOverStep() {
    emptyBothBlocks();
    explodeMarked();
    if (!updateParticles()) {
        GamePhase = GameOverEnd;
    }
}

void gameOverEndStep() {
    emptyFallingBlock();
    GamePhase = Title;
}

} // namespace game
