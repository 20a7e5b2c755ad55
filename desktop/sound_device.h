// What the release and the tests ask of the sound part of the desktop
// backend.
#pragma once

#include <cstdint>

namespace desktop {

// Every sound freed and the sound device closed; initSound may follow.
void releaseSound();

// The number of sounds audible now; 0 without a sound device.
int32_t playingVoices();

} // namespace desktop
