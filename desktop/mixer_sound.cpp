#include <SDL.h>

#include <map>
#include <vector>

#include "desktop/clean_wav_image.h"
#include "desktop/mixer_library.h"
#include "desktop/sound_outputs.h"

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

const MixerLibrary* mix = nullptr;
std::map<int32_t, Voice> voices;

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

} // namespace

namespace desktop {

bool openMixerSound() {
    mix = openedMixer();
    return mix != nullptr &&
           mix->openAudio(MixRate, AUDIO_S16SYS, MixChannels, MixBufferSamples) == 0;
}

void loadMixerSound(int32_t number, const platform::SoundSamples* samples) {
    Voice& voice = voiceFor(number);
    silence(voice);
    if (samples == nullptr) {
        return;
    }
    // The mixer gets a file image made from the samples alone, and converts
    // the sound's own sample rate to the device's.
    std::vector<uint8_t> clean = cleanWavImage(*samples);
    if (clean.size() > INT32_MAX) {
        return;
    }
    voice.chunk =
        mix->loadWavRw(SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size())), 1);
}

void playMixerSound(int32_t number) {
    auto found = voices.find(number);
    if (found != voices.end() && found->second.chunk != nullptr) {
        mix->playChannelTimed(found->second.channel, found->second.chunk, 0, -1);
    }
}

int32_t mixerVoicesPlaying() {
    return mix->playing(-1);
}

void closeMixerSound() {
    for (auto& [number, voice] : voices) {
        silence(voice);
    }
    voices.clear();
    mix->closeAudio();
}

} // namespace desktop
