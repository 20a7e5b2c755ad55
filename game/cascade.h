// Settling the well after a block has locked: slides, runs, clears,
// collapse, the game-over explosion and the score count-up.
#pragma once

#include <cstdint>

namespace game {

void slideStep();
void markVerticalRuns();
void markHorizontalRuns();
void clearMarked();
void collapseStep();
void explodeMarked();
void countUpScore();

int32_t pointsForCount(int32_t gems);

// Phase steps, run by the turn cycle.
void slidingStep();
void matchingStep();
void clearingStep();
void explodingStep();
void collapsingStep();
void gameOverStep();
void gameOverEndStep();

} // namespace game
