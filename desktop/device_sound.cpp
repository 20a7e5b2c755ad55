#include <SDL.h>

#include <vector>

#include "desktop/sound_outputs.h"
#include "desktop/voices.h"

namespace {

// SDL's device thread takes the queue's samples in pieces of this many, and
// plays silence for whatever a piece finds missing. Pieces of 512 samples
// (23 ms) keep the delay within the server's; the frames keep one piece and
// a half queued, enough for the next piece until the next frame or the
// stand-in, and no more, since every queued sample delays a new sound.
constexpr Uint16 PieceSamples = 512;
constexpr Uint32 HeldSamples = PieceSamples * 3 / 2;

SDL_AudioDeviceID device = 0;
std::vector<int16_t> mix;

} // namespace

namespace desktop {

// SDL converts the mix to whatever the device plays. With no callback, SDL's
// thread only plays what the game queued.
bool openDeviceSound() {
    SDL_AudioSpec wanted{};
    wanted.freq = VoiceRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = PieceSamples;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void handOverToDevice() {
    const Uint32 queued = SDL_GetQueuedAudioSize(device) / sizeof(int16_t);
    if (queued >= HeldSamples) {
        return;
    }
    mix.resize(HeldSamples - queued);
    mixVoices(mix.data(), mix.size());
    SDL_QueueAudio(device, mix.data(), static_cast<Uint32>(mix.size() * sizeof(int16_t)));
}

void closeDeviceSound() {
    SDL_CloseAudioDevice(device);
    device = 0;
}

} // namespace desktop
