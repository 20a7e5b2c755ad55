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
// Whether the sounds go to the sound server, mixed by the game; else to
// SDL's device, or nowhere. Only for the tests.
bool soundOnServer();
#endif

} // namespace desktop
