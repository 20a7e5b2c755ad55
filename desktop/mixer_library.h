// SDL_mixer, opened at run time rather than by the program loader.
//
// The mixer brings about sixty libraries with it (decoders and sound
// servers the game never uses). Mapping them is the largest single cost of
// starting the program, so they are mapped on a helper thread while the
// window opens, and the sound layer reaches the mixer only through here.
#pragma once

#include <SDL_mixer.h>

namespace platform {

struct MixerLibrary {
    int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*closeAudio)();
    int (*allocateChannels)(int channels);
    Mix_Chunk* (*loadWavRw)(SDL_RWops* source, int freeSource);
    void (*freeChunk)(Mix_Chunk* chunk);
    int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*haltChannel)(int channel);
    int (*playing)(int channel);
};

// Starts opening the mixer in the background; later calls do nothing.
void startOpeningMixer();
// Waits for the opening to finish: the mixer's calls, or null when it was
// never started, or the library is missing or lacks one of them.
const MixerLibrary* openedMixer();

} // namespace platform
