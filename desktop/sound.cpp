#include "platform/sound.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "desktop/sound_device.h"
#include "desktop/sound_outputs.h"
#include "desktop/voices.h"

namespace {

enum class SoundOutput { None, Server, Device };

// The sound part from initSound to releaseSound, which starts it over.
struct SoundState {
    bool started = false;
    bool outputChosen = false;
    SoundOutput output = SoundOutput::None;
    bool serverOpened = false;
    bool sdlAudioStarted = false;
    // Joined on first use, or by its own destructor when the program ends
    // first.
    std::jthread serverOpening;
};

SoundState sound;
// The voices and the output, for the frame's thread and the stand-in for
// late frames.
std::mutex handing;

// The server output wakes the game's threads far less often than SDL's
// sound thread does. A player who names an SDL sound driver gets that one.
bool serverWanted() {
    return desktop::serverSoundBuilt && std::getenv("SDL_AUDIODRIVER") == nullptr;
}

void openServer() {
    sound.serverOpened = desktop::openServerSound();
}

void startServerOpening() {
    try {
        sound.serverOpening = std::jthread(openServer);
    } catch (const std::system_error&) {
        openServer();
    }
}

// Without a device the audio subsystem stays up until the platform is
// released: shutting it down at once waits about 100 ms for its device
// watcher.
void startSdlAudio() {
    sound.sdlAudioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void handOver() {
    switch (sound.output) {
    case SoundOutput::Server:
        desktop::handOverToServer();
        break;
    case SoundOutput::Device:
        desktop::handOverToDevice();
        break;
    case SoundOutput::None:
        break;
    }
}

void handOverLate() {
    std::lock_guard<std::mutex> guard(handing);
    handOver();
}

SoundOutput openedOutput() {
    if (sound.serverOpening.joinable()) {
        sound.serverOpening.join();
    }
    if (sound.serverOpened) {
        return SoundOutput::Server;
    }
    if (!sound.sdlAudioStarted) {
        startSdlAudio();
    }
    return sound.sdlAudioStarted && desktop::openDeviceSound() ? SoundOutput::Device
                                                               : SoundOutput::None;
}

// Chosen by the first sound that needs an output, when the server's opening
// has long finished in the background.
bool outputReady() {
    if (sound.started && !sound.outputChosen) {
        sound.outputChosen = true;
        sound.output = openedOutput();
        if (sound.output != SoundOutput::None) {
            desktop::startStandIn(handOverLate);
        }
    }
    return sound.output != SoundOutput::None;
}

// A change of the voices. On SDL's device it is made at the head of the
// queue; the server's stream keeps what it was handed (46 ms at most), and
// the change comes after it.
void changeVoices(const std::function<void()>& change) {
    std::lock_guard<std::mutex> guard(handing);
    if (sound.output == SoundOutput::Device) {
        desktop::changeAtDeviceHead(change);
    } else {
        change();
    }
}

// Plain PCM as the contract describes it; anything else empties a number.
bool playable(const platform::SoundSamples& samples) {
    return samples.data != nullptr && samples.size > 0 && samples.sampleRate > 0 &&
           (samples.channels == 1 || samples.channels == 2) &&
           (samples.bitsPerSample == 8 || samples.bitsPerSample == 16);
}

} // namespace

namespace platform {

void initSound() {
    if (sound.started) {
        return;
    }
    sound.started = true;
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
    changeVoices([&] { desktop::loadVoice(number, playable(samples) ? &samples : nullptr); });
}

void playSound(int32_t number) {
    if (!outputReady()) {
        return;
    }
    changeVoices([number] { desktop::startVoice(number); });
}

// Nothing to hand over before the first sound chose the output.
void feedSound() {
    if (sound.output == SoundOutput::None) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(handing);
        handOver();
    }
    desktop::standInPutOff();
}

} // namespace platform

namespace desktop {

// The server's opening is waited for even when no sound was ever loaded,
// so that nothing of it is still running when the program ends.
void releaseSound() {
    if (sound.serverOpening.joinable()) {
        sound.serverOpening.join();
    }
    stopStandIn();
    clearVoices();
    if (sound.serverOpened) {
        closeServerSound();
    }
    if (sound.output == SoundOutput::Device) {
        closeDeviceSound();
    }
    if (sound.sdlAudioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    sound = SoundState{};
}

#if GLINTFALL_TEST_HOOKS
int32_t playingVoices() {
    std::lock_guard<std::mutex> guard(handing);
    switch (sound.output) {
    case SoundOutput::Server:
        return voicesPlaying(0);
    case SoundOutput::Device:
        return voicesPlaying(samplesQueuedOnDevice());
    case SoundOutput::None:
        break;
    }
    return 0;
}

bool soundOnServer() {
    return sound.output == SoundOutput::Server;
}
#endif

} // namespace desktop
