// The sound layer's release at shutdown, and what tests may ask of it.
#pragma once

#include <cstdint>

namespace platform {

// Every sound freed and the sound device closed; initSound may follow.
void releaseSound();

// The number of sounds audible now; 0 without a sound device.
int32_t playingVoices();

} // namespace platform
