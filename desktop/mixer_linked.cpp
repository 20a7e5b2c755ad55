#include "desktop/mixer_library.h"

namespace desktop {

namespace {

bool openingStarted = false;

const MixerLibrary linked{Mix_OpenAudio, Mix_CloseAudio,       Mix_AllocateChannels, Mix_LoadWAV_RW,
                          Mix_FreeChunk, Mix_PlayChannelTimed, Mix_HaltChannel,      Mix_Playing};

} // namespace

// The program loader has mapped the mixer already.
void startOpeningMixer() {
    openingStarted = true;
}

const MixerLibrary* openedMixer() {
    return openingStarted ? &linked : nullptr;
}

} // namespace desktop
