#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/sound_device.h"
#include "platform/wav_image.h"

namespace platform {

namespace {

constexpr int MixRate = 22050;
constexpr int MixChannels = 1;
constexpr int MixBufferSamples = 512;

// Each sound number owns one mixer channel for the whole run, so a sound
// played again cuts itself off while sounds of other numbers go on.
struct Voice {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
};

bool deviceOpen = false;
std::map<int32_t, Voice> voices;

Voice& voiceFor(int32_t number) {
    auto found = voices.find(number);
    if (found != voices.end()) {
        return found->second;
    }
    int channel = static_cast<int>(voices.size());
    if (channel >= Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(channel + 1);
    }
    return voices.emplace(number, Voice{nullptr, channel}).first->second;
}

void silence(Voice& voice) {
    Mix_HaltChannel(voice.channel);
    Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
}

} // namespace

void initSound() {
    if (deviceOpen || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Without a device the audio subsystem stays up until the platform is
    // released: shutting it down here waits about 100 ms for its device
    // watcher, all of it before the first frame.
    if (Mix_OpenAudio(MixRate, AUDIO_S16SYS, MixChannels, MixBufferSamples) != 0) {
        return;
    }
    deviceOpen = true;
}

void loadSoundImage(int32_t number, const uint8_t* image, size_t size) {
    if (!deviceOpen) {
        return;
    }
    Voice& voice = voiceFor(number);
    silence(voice);
    WavSamples samples;
    if (!parseWavImage(image, size, samples)) {
        return;
    }
    // The mixer gets a file image rebuilt from checked parts only, and
    // converts the sound's own sample rate to the device's.
    std::vector<uint8_t> clean = cleanWavImage(samples);
    if (clean.size() > INT32_MAX) {
        return;
    }
    voice.chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size())), 1);
}

void playSound(int32_t number) {
    if (!deviceOpen) {
        return;
    }
    auto found = voices.find(number);
    if (found != voices.end() && found->second.chunk != nullptr) {
        Mix_PlayChannel(found->second.channel, found->second.chunk, 0);
    }
}

void releaseSound() {
    if (!deviceOpen) {
        return;
    }
    for (auto& [number, voice] : voices) {
        silence(voice);
    }
    voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

int32_t playingVoices() {
    return deviceOpen ? Mix_Playing(-1) : 0;
}

} // namespace platform
