#include "platform/sound.h"

#include "browser/backend_internal.h"

extern "C" {
void glintfall_initSound();
void glintfall_loadSound(int32_t number, int32_t rate, int32_t channels, int32_t bits,
                         const uint8_t* data, size_t size);
void glintfall_playSound(int32_t number);
void glintfall_releaseSound();
}

namespace platform {

void initSound() {
    glintfall_initSound();
}

void loadSound(int32_t number, const SoundSamples& samples) {
    glintfall_loadSound(number, samples.sampleRate, samples.channels, samples.bitsPerSample,
                        samples.data, samples.size);
}

void playSound(int32_t number) {
    glintfall_playSound(number);
}

// The browser's own sound thread takes the sound from the mixer.
void feedSound() {}

void releaseSound() {
    glintfall_releaseSound();
}

} // namespace platform
