#include "platform/sound.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>
#include <thread>

#include "desktop/mixer_library.h"
#include "desktop/sound_device.h"
#include "desktop/sound_outputs.h"

namespace {

enum class SoundOutput { None, Server, Mixer };

bool soundStarted = false;
bool outputChosen = false;
SoundOutput output = SoundOutput::None;
bool serverOpened = false;
bool sdlAudioStarted = false;
// Joined on first use, or by its own destructor when the program ends first.
std::jthread serverOpening;

// The server output wakes the game's threads far less often than SDL's
// sound thread does. A player who names an SDL sound driver gets that one.
bool serverWanted() {
    return desktop::serverSoundBuilt && std::getenv("SDL_AUDIODRIVER") == nullptr;
}

void openServer() {
    serverOpened = desktop::openServerSound();
}

void startServerOpening() {
    try {
        serverOpening = std::jthread(openServer);
    } catch (const std::system_error&) {
        openServer();
    }
}

// Without a device the audio subsystem stays up until the platform is
// released: shutting it down at once waits about 100 ms for its device
// watcher.
void startSdlAudio() {
    sdlAudioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // After the subsystem: its own driver libraries would otherwise wait
    // for the mixer's to be mapped.
    desktop::startOpeningMixer();
}

// Chosen by the first sound that needs an output, when the opening has long
// finished in the background.
bool outputReady() {
    if (soundStarted && !outputChosen) {
        outputChosen = true;
        if (serverOpening.joinable()) {
            serverOpening.join();
        }
        if (serverOpened) {
            output = SoundOutput::Server;
        } else {
            if (!sdlAudioStarted) {
                startSdlAudio();
            }
            output = sdlAudioStarted && desktop::openMixerSound() ? SoundOutput::Mixer
                                                                  : SoundOutput::None;
        }
    }
    return output != SoundOutput::None;
}

} // namespace

namespace desktop {

bool playable(const platform::SoundSamples& samples) {
    return samples.data != nullptr && samples.size > 0 && samples.sampleRate > 0 &&
           (samples.channels == 1 || samples.channels == 2) &&
           (samples.bitsPerSample == 8 || samples.bitsPerSample == 16);
}

} // namespace desktop

namespace platform {

void initSound() {
    if (soundStarted) {
        return;
    }
    soundStarted = true;
    if (serverWanted()) {
        startServerOpening();
    } else {
        startSdlAudio();
    }
}

void loadSound(int32_t number, const SoundSamples& samples) {
    if (!outputReady()) {
        return;
    }
    const SoundSamples* kept = desktop::playable(samples) ? &samples : nullptr;
    if (output == SoundOutput::Server) {
        desktop::loadServerSound(number, kept);
    } else {
        desktop::loadMixerSound(number, kept);
    }
}

void playSound(int32_t number) {
    if (!outputReady()) {
        return;
    }
    if (output == SoundOutput::Server) {
        desktop::playServerSound(number);
    } else {
        desktop::playMixerSound(number);
    }
}

// Nothing to hand over before the first sound chose the output.
void feedSound() {
    if (output == SoundOutput::Server) {
        desktop::feedServerSound();
    }
}

} // namespace platform

namespace desktop {

// The background openings are waited for even when no sound was ever
// loaded, so that nothing of them is still running when the program ends.
void releaseSound() {
    if (serverOpening.joinable()) {
        serverOpening.join();
    }
    if (serverOpened) {
        closeServerSound();
    }
    openedMixer();
    if (output == SoundOutput::Mixer) {
        closeMixerSound();
    }
    if (sdlAudioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    soundStarted = false;
    outputChosen = false;
    output = SoundOutput::None;
    serverOpened = false;
    sdlAudioStarted = false;
}

#if GLINTFALL_TEST_HOOKS
int32_t playingVoices() {
    switch (output) {
    case SoundOutput::Server:
        return serverVoicesPlaying();
    case SoundOutput::Mixer:
        return mixerVoicesPlaying();
    case SoundOutput::None:
        break;
    }
    return 0;
}

bool soundOnServer() {
    return output == SoundOutput::Server;
}
#endif

} // namespace desktop
