#include <SDL.h>

#include <vector>

#include "desktop/sound_outputs.h"
#include "desktop/voices.h"

namespace {

// SDL's device thread takes the queue's samples in pieces of this many (46
// ms), waking about as often as the sound server's stream asks for more,
// and plays silence for whatever a piece finds missing.
constexpr Uint16 PieceSamples = 1024;
// The frames keep a piece and a half queued: enough for the next piece until
// the next frame, or until the stand-in comes for a late one. A new sound
// does not wait behind the queue (changeAtDeviceHead).
constexpr Uint32 HeldSamples = PieceSamples * 3 / 2;

SDL_AudioDeviceID device = 0;
std::vector<int16_t> mix;

void queueMix(Uint32 samples) {
    mix.resize(samples);
    desktop::mixVoices(mix.data(), mix.size());
    SDL_QueueAudio(device, mix.data(), static_cast<Uint32>(mix.size() * sizeof(int16_t)));
}

Uint32 queuedSamples() {
    return SDL_GetQueuedAudioSize(device) / sizeof(int16_t);
}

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
    const Uint32 queued = queuedSamples();
    if (queued < HeldSamples) {
        queueMix(HeldSamples - queued);
    }
}

// SDL's thread takes no piece meanwhile, so that what is taken back is
// exactly what it has not played.
void changeAtDeviceHead(const std::function<void()>& change) {
    SDL_LockAudioDevice(device);
    const Uint32 queued = queuedSamples();
    SDL_ClearQueuedAudio(device);
    takeBackVoices(queued);
    change();
    queueMix(HeldSamples);
    SDL_UnlockAudioDevice(device);
}

size_t samplesQueuedOnDevice() {
    return queuedSamples();
}

void closeDeviceSound() {
    SDL_CloseAudioDevice(device);
    device = 0;
}

} // namespace desktop
