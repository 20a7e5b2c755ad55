// Settling the well after a block has locked: slides, runs, clears,
// collapse, the game-over explosion and the score count-up.
#pragma once

#include <cstdint>

namespace game {

// True while some gem is still sliding.
bool slideStep();
void markVerticalRuns();
void markHorizontalRuns();
// True when some gem was cleared.
bool clearMarked();
// True when some gem fell a row.
bool collapseStep();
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
