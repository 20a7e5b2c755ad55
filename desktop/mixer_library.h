// The calls of SDL_mixer that the sound part makes, reached only through
// here: either linked as usual (mixer_linked.cpp) or opened at run time on a
// helper thread (mixer_library.cpp, Linux). The mixer brings about sixty
// libraries with it (decoders and sound servers the game never uses);
// mapping them is the largest single cost of starting the program, and the
// helper thread maps them while the window opens.
#pragma once

#include <SDL_mixer.h>

namespace desktop {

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

// Starts opening the mixer; later calls do nothing.
void startOpeningMixer();
// Waits for the opening to finish: the mixer's calls, or null when it was
// never started, or the library is missing or lacks one of them.
const MixerLibrary* openedMixer();

} // namespace desktop
