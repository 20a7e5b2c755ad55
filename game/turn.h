// The turn cycle: one step of the phase machine per frame, and the block
// handling of its phases.
#pragma once

namespace game {

void turnStep();
void rotateBlock();
// True when the block stands on a gem or the floor.
bool landingTest();
void lockStep();

} // namespace game
