// Numbered sounds, one voice each: a sound played again cuts itself off,
// other numbers play on. Without a sound device all of it does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Plain PCM, already checked: unsigned 8-bit or signed 16-bit little-endian
// samples in one or two channels, whole sample frames only.
struct SoundSamples {
    int32_t sampleRate;
    int32_t channels;
    int32_t bitsPerSample;
    const uint8_t* data;
    size_t size;
};

void initSound();
// Replaces sound `number`; played at the samples' own rate.
void loadSound(int32_t number, const SoundSamples& samples);
void playSound(int32_t number);
// Once a frame, after the frame's sounds were asked for: a backend that
// mixes the sounds itself hands the sound of the frames ahead to its device
// here; one whose device has a thread of its own does nothing.
void feedSound();

} // namespace platform
