// The numbered sounds mixed by the game itself, for every output: one voice
// a number, a sound played again starts over on its voice, other numbers
// play on, all at full volume.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound.h"

namespace desktop {

// The mix: signed 16-bit samples, one channel, at this rate.
constexpr int32_t VoiceRate = 22050;

// Replaces sound `number`, converted to the mix's format; no samples, or
// samples the conversion cannot take, leave the number empty. The voice stops.
void loadVoice(int32_t number, const platform::SoundSamples* samples);
// Starts sound `number` from its beginning; nothing without a sound.
void startVoice(int32_t number);
// The next `count` samples of every voice playing, summed; silence where
// none plays.
void mixVoices(int16_t* mix, size_t count);
int32_t voicesPlaying();
// Every sound forgotten.
void clearVoices();

} // namespace desktop
