#include "desktop/mixer_library.h"

#include <dlfcn.h>

#include <system_error>
#include <thread>

#include "desktop/library_symbols.h"

namespace desktop {

namespace {

constexpr const char* MixerSoname = "libSDL2_mixer-2.0.so.0";

MixerLibrary mixer{};
bool mixerComplete = false;
bool openingStarted = false;
// Joined on first use, or by its own destructor when the program ends first.
std::jthread opening;

// The library stays loaded for the rest of the run, like any linked one.
void openMixer() {
    void* library = dlopen(MixerSoname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    mixerComplete = findSymbol(library, "Mix_OpenAudio", mixer.openAudio) &&
                    findSymbol(library, "Mix_CloseAudio", mixer.closeAudio) &&
                    findSymbol(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                    findSymbol(library, "Mix_LoadWAV_RW", mixer.loadWavRw) &&
                    findSymbol(library, "Mix_FreeChunk", mixer.freeChunk) &&
                    findSymbol(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
                    findSymbol(library, "Mix_HaltChannel", mixer.haltChannel) &&
                    findSymbol(library, "Mix_Playing", mixer.playing);
}

} // namespace

void startOpeningMixer() {
    if (openingStarted) {
        return;
    }
    openingStarted = true;
    try {
        opening = std::jthread(openMixer);
    } catch (const std::system_error&) {
        openMixer();
    }
}

const MixerLibrary* openedMixer() {
    if (opening.joinable()) {
        opening.join();
    }
    return mixerComplete ? &mixer : nullptr;
}

} // namespace desktop
