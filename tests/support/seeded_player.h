// A player at the keys, played from a seed: starts a game from the title,
// moves, turns and drops the block now and then as a person would, and
// pauses once in a while. The same seed plays the same game, for the tests
// and the benchmarks that follow long play frame by frame.
#pragma once

#include <cstdint>

namespace test_support {

// Back to a player who holds no key, with its own dice seeded.
void seatPlayer(uint32_t seed);
// The keys of one frame: the control latches, and the pause toggled as the
// pause key does it.
void playerPresses();
// The rules' part of a frame, as the frame loop runs it after the keys:
// the play keys cleared while paused, the turn step, the score count-up.
void stepRules();
// One frame of the game as the frame loop runs it: the keys of
// playerPresses, the rules, the composed picture.
void playFrame();

} // namespace test_support
