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
            int32_t v = state.game.WellGrid[col][row];
            int32_t tc = col - 1;
            int32_t tr = row + 1;
            if (v > 0 &&
                (state.game.WellGrid[tc][tr] == 0 || state.game.SlideOffsets[tc][tr] > 0)) {
                sliding = true;
                state.game.SlideOffsets[col][row] += SlideSpeed;
                if (state.game.SlideOffsets[col][row] > CellSize) {
                    state.game.WellGrid[tc][tr] = v;
                    state.game.WellGrid[col][row] = Empty;
                    state.game.SlideOffsets[col][row] = 0;
                    state.game.SoundCue = CueImpact;
                }
            }
        }
    }
    return sliding;
}

static void markRun(int32_t col, int32_t row, int32_t dc, int32_t dr) {
    for (int32_t i = 0; i < 3; ++i) {
        state.game.MatchMarks[col + i * dc][row + i * dr] = 1;
    }
    state.game.SoundCue = CueMatch;
}

void markVerticalRuns() {
    for (int32_t row = 0; row < WellRows - 2; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            int32_t v = state.game.WellGrid[col][row];
            if (v > 0 && state.game.WellGrid[col][row + 1] == v &&
                state.game.WellGrid[col][row + 2] == v) {
                markRun(col, row, 0, 1);
            }
        }
    }
}

void markHorizontalRuns() {
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns - 2; ++col) {
            int32_t v = state.game.WellGrid[col][row];
            if (v > 0 && state.game.WellGrid[col + 1][row] == v &&
                state.game.WellGrid[col + 2][row] == v) {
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
    spawnParticle(col, row, state.game.WellGrid[col][row], delay);
    state.game.WellGrid[col][row] = Empty;
    state.game.MatchMarks[col][row] = 0;
}

bool clearMarked() {
    int32_t n = 0;
    int32_t d = FirstClearDelay;
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (state.game.MatchMarks[col][row] > 0) {
                burstMarkedGem(col, row, d);
                state.game.gemsCleared += 1;
                d += ClearDelayStep;
                n += 1;
            }
        }
    }
    state.game.clearPoints = pointsForCount(n);
    return n > 0;
}

bool collapseStep() {
    bool fell = false;
    for (int32_t lower = WellRows - 1; lower >= 1; --lower) {
        int32_t upper = lower - 1;
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (state.game.WellGrid[col][lower] == 0 && state.game.WellGrid[col][upper] > 0) {
                state.game.WellGrid[col][lower] = state.game.WellGrid[col][upper];
                state.game.WellGrid[col][upper] = Empty;
                fell = true;
                state.game.SoundCue = CueImpact;
            }
        }
    }
    return fell;
}

void explodeMarked() {
    int32_t d = LastExplosionDelay;
    for (int32_t row = 0; row < WellRows; ++row) {
        for (int32_t col = 0; col < WellColumns; ++col) {
            if (state.game.MatchMarks[col][row] > 0) {
                d += ExplosionDelayStep;
            }
        }
    }
    for (int32_t row = WellRows - 1; row >= 0; --row) {
        for (int32_t col = WellColumns - 1; col >= 0; --col) {
            if (state.game.MatchMarks[col][row] > 0) {
                burstMarkedGem(col, row, d);
                d -= ExplosionDelayStep;
            }
        }
    }
}

void countUpScore() {
    if (state.game.pendingScore > 0) {
        state.game.score += 1;
        state.game.pendingScore -= 1;
    }
    if (state.game.score > state.game.hiScore) {
        state.game.hiScore = state.game.score;
    }
}

void slidingStep() {
    if (!slideStep()) {
        state.game.GamePhase = Matching;
    }
}

void matchingStep() {
    markVerticalRuns();
    markHorizontalRuns();
    state.game.GamePhase = Clearing;
}

void clearingStep() {
    state.game.chainCount += 1;
    state.game.GamePhase = clearMarked() ? Exploding : NextTurn;
}

// While paused the particles wait, and so does the phase.
void explodingStep() {
    if (state.game.paused == 0 && !updateParticles()) {
        state.game.GamePhase = Collapsing;
    }
}

void collapsingStep() {
    state.game.pendingScore += state.game.clearPoints * state.game.chainCount;
    state.game.clearPoints = 0;
    // The frame's last pass decides: the well has settled when it moved
    // nothing.
    bool fell = false;
    for (int32_t pass = 0; pass < CollapsePassesPerFrame; ++pass) {
        fell = collapseStep();
    }
    if (!fell) {
        state.game.GamePhase = Sliding;
    }
}

void gameOverStep() {
    emptyBothBlocks();
    explodeMarked();
    if (!updateParticles()) {
        state.game.GamePhase = GameOverEnd;
    }
}

void gameOverEndStep() {
    emptyFallingBlock();
    state.game.GamePhase = Title;
}

} // namespace game
