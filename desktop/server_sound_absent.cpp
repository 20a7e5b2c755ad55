// The build without the server output (Windows, the portable game): no
// server is ever found, and SDL_mixer on SDL's device plays every sound.
#include "desktop/sound_outputs.h"

namespace desktop {

const bool serverSoundBuilt = false;

bool openServerSound() {
    return false;
}

void loadServerSound(int32_t, const platform::SoundSamples*) {}

void playServerSound(int32_t) {}

void feedServerSound() {}

int32_t serverVoicesPlaying() {
    return 0;
}

void closeServerSound() {}

} // namespace desktop
