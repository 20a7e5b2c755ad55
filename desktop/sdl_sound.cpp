#include "platform/sound.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "desktop/clean_wav_image.h"
#include "desktop/mixer_library.h"
#include "desktop/sound_device.h"

namespace {

using desktop::MixerLibrary;

constexpr int MixRate = 22050;
constexpr int MixChannels = 1;
// The mixer's thread wakes once a buffer: 1024 samples, 46 ms, about 22
// times a second, where 512 would wake it twice as often for the sake of
// 23 ms less delay, which short effects do not need.
constexpr int MixBufferSamples = 1024;

// Each sound number owns one mixer channel for the whole run, so a sound
// played again cuts itself off while sounds of other numbers go on.
struct Voice {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
};

bool audioStarted = false;
bool deviceTried = false;
bool deviceOpen = false;
const MixerLibrary* mix = nullptr;
std::map<int32_t, Voice> voices;

// The device is opened by the first sound that needs it, when the mixer has
// long finished opening in the background.
bool deviceReady() {
    if (audioStarted && !deviceTried) {
        deviceTried = true;
        mix = desktop::openedMixer();
        deviceOpen = mix != nullptr &&
                     mix->openAudio(MixRate, AUDIO_S16SYS, MixChannels, MixBufferSamples) == 0;
    }
    return deviceOpen;
}

Voice& voiceFor(int32_t number) {
    auto found = voices.find(number);
    if (found != voices.end()) {
        return found->second;
    }
    int channel = static_cast<int>(voices.size());
    if (channel >= mix->allocateChannels(-1)) {
        mix->allocateChannels(channel + 1);
    }
    return voices.emplace(number, Voice{nullptr, channel}).first->second;
}

void silence(Voice& voice) {
    mix->haltChannel(voice.channel);
    mix->freeChunk(voice.chunk);
    voice.chunk = nullptr;
}

// Plain PCM as the contract describes it; anything else empties the number.
bool playable(const platform::SoundSamples& samples) {
    return samples.data != nullptr && samples.size > 0 && samples.sampleRate > 0 &&
           (samples.channels == 1 || samples.channels == 2) &&
           (samples.bitsPerSample == 8 || samples.bitsPerSample == 16);
}

} // namespace

namespace platform {

// Without a device the audio subsystem stays up until the platform is
// released: shutting it down at once waits about 100 ms for its device
// watcher, all of it before the first frame.
void initSound() {
    if (audioStarted) {
        return;
    }
    audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // After the subsystem: its own driver libraries would otherwise wait
    // for the mixer's to be mapped.
    desktop::startOpeningMixer();
}

void loadSound(int32_t number, const SoundSamples& samples) {
    if (!deviceReady()) {
        return;
    }
    Voice& voice = voiceFor(number);
    silence(voice);
    if (!playable(samples)) {
        return;
    }
    // The mixer gets a file image made from the samples alone, and converts
    // the sound's own sample rate to the device's.
    std::vector<uint8_t> clean = desktop::cleanWavImage(samples);
    if (clean.size() > INT32_MAX) {
        return;
    }
    voice.chunk =
        mix->loadWavRw(SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size())), 1);
}

void playSound(int32_t number) {
    if (!deviceReady()) {
        return;
    }
    auto found = voices.find(number);
    if (found != voices.end() && found->second.chunk != nullptr) {
        mix->playChannelTimed(found->second.channel, found->second.chunk, 0, -1);
    }
}

} // namespace platform

namespace desktop {

// The background opening is waited for even when no sound was ever loaded,
// so that nothing of it is still running when the program ends.
void releaseSound() {
    openedMixer();
    if (deviceOpen) {
        for (auto& [number, voice] : voices) {
            silence(voice);
        }
        voices.clear();
        mix->closeAudio();
    }
    if (audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioStarted = false;
    deviceTried = false;
    deviceOpen = false;
}

#if GLINTFALL_TEST_HOOKS
int32_t playingVoices() {
    return deviceOpen ? mix->playing(-1) : 0;
}
#endif

} // namespace desktop
