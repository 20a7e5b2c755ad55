// What the release and the tests ask of the sound part of the desktop
// backend.
#pragma once

#include <cstdint>

namespace desktop {

// Every sound freed and the sound device closed; initSound may follow.
void releaseSound();

#if GLINTFALL_TEST_HOOKS
// The number of sounds audible now; 0 without a sound device. Only for the
// tests: a game built for players lacks it.
int32_t playingVoices();
// Whether the game's mix goes to the sound server; else to SDL's device, or
// nowhere. Only for the tests.
bool soundOnServer();
#endif

} // namespace desktop
