#include "desktop/voices.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

struct Voice {
    int32_t number = 0;
    std::vector<int16_t> samples;
    bool started = false;
    // The voice's sample due at the mix's next sample: below 0 while its
    // start lies ahead (a mix taken back), at its end or past it once over.
    int64_t at = 0;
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
    voices.push_back(Voice{number, {}, false, 0});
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
void addVoice(const Voice& voice, int16_t* mix, size_t count) {
    const auto length = static_cast<int64_t>(voice.samples.size());
    const int64_t from = std::max<int64_t>(voice.at, 0);
    const int64_t to = std::min(voice.at + static_cast<int64_t>(count), length);
    for (int64_t sample = from; sample < to; ++sample) {
        int16_t& into = mix[sample - voice.at];
        into = static_cast<int16_t>(
            std::clamp(into + voice.samples[static_cast<size_t>(sample)], INT16_MIN, INT16_MAX));
    }
}

} // namespace

void loadVoice(int32_t number, const platform::SoundSamples* samples) {
    Voice& voice = voiceFor(number);
    voice.samples = samples != nullptr ? converted(*samples) : std::vector<int16_t>{};
    voice.started = false;
}

void startVoice(int32_t number) {
    Voice& voice = voiceFor(number);
    voice.started = !voice.samples.empty();
    voice.at = 0;
}

// Every started voice moves on, over or not, so that a mix taken back
// finds each where it was.
void mixVoices(int16_t* mix, size_t count) {
    std::fill_n(mix, count, int16_t{0});
    for (Voice& voice : voices) {
        if (voice.started) {
            addVoice(voice, mix, count);
            voice.at += static_cast<int64_t>(count);
        }
    }
}

void takeBackVoices(size_t count) {
    for (Voice& voice : voices) {
        voice.at -= static_cast<int64_t>(count);
    }
}

int32_t voicesPlaying(size_t unplayed) {
    const auto playing = [unplayed](const Voice& voice) {
        return voice.started && voice.at - static_cast<int64_t>(unplayed) <
                                    static_cast<int64_t>(voice.samples.size());
    };
    return static_cast<int32_t>(std::count_if(voices.begin(), voices.end(), playing));
}

void clearVoices() {
    voices.clear();
}

} // namespace desktop
