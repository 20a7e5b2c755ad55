#include "desktop/voices.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

struct Voice {
    int32_t number = 0;
    std::vector<int16_t> samples;
    size_t playedTo = 0;
    bool playing = false;
};

// In the order the numbers first came, which is the order they are mixed
// in.
std::vector<Voice> voices;

Voice& voiceFor(int32_t number) {
    auto found = std::find_if(voices.begin(), voices.end(),
                              [number](const Voice& voice) { return voice.number == number; });
    if (found != voices.end()) {
        return *found;
    }
    voices.push_back(Voice{number, {}, 0, false});
    return voices.back();
}

// SDL's own conversion of the samples' format and rate to the mix's.
std::vector<int16_t> converted(const platform::SoundSamples& samples) {
    const SDL_AudioFormat format = samples.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format, static_cast<Uint8>(samples.channels),
                          samples.sampleRate, AUDIO_S16SYS, 1, VoiceRate) < 0 ||
        samples.size > static_cast<size_t>(INT32_MAX / std::max(conversion.len_mult, 1))) {
        return {};
    }
    conversion.len = static_cast<int>(samples.size);
    std::vector<uint8_t> work(samples.size * static_cast<size_t>(conversion.len_mult));
    std::copy(samples.data, samples.data + samples.size, work.begin());
    conversion.buf = work.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) < 0) {
        return {};
    }
    const size_t bytes =
        conversion.needed != 0 ? static_cast<size_t>(conversion.len_cvt) : samples.size;
    std::vector<int16_t> mixable(bytes / sizeof(int16_t));
    std::copy_n(work.data(), mixable.size() * sizeof(int16_t),
                reinterpret_cast<uint8_t*>(mixable.data()));
    return mixable;
}

// Added as SDL adds samples: the sum held to the 16-bit range, voice by
// voice.
void addVoice(Voice& voice, int16_t* mix, size_t count) {
    const size_t left = voice.samples.size() - voice.playedTo;
    const size_t added = std::min(count, left);
    const int16_t* from = voice.samples.data() + voice.playedTo;
    for (size_t n = 0; n < added; ++n) {
        mix[n] = static_cast<int16_t>(std::clamp(mix[n] + from[n], INT16_MIN, INT16_MAX));
    }
    voice.playedTo += added;
    voice.playing = voice.playedTo < voice.samples.size();
}

} // namespace

void loadVoice(int32_t number, const platform::SoundSamples* samples) {
    Voice& voice = voiceFor(number);
    voice.samples = samples != nullptr ? converted(*samples) : std::vector<int16_t>{};
    voice.playing = false;
    voice.playedTo = 0;
}

void startVoice(int32_t number) {
    Voice& voice = voiceFor(number);
    voice.playedTo = 0;
    voice.playing = !voice.samples.empty();
}

void mixVoices(int16_t* mix, size_t count) {
    std::fill_n(mix, count, int16_t{0});
    for (Voice& voice : voices) {
        if (voice.playing) {
            addVoice(voice, mix, count);
        }
    }
}

int32_t voicesPlaying() {
    return static_cast<int32_t>(std::count_if(voices.begin(), voices.end(),
                                              [](const Voice& voice) { return voice.playing; }));
}

void clearVoices() {
    voices.clear();
}

} // namespace desktop
