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
// Takes back the last `count` samples mixed, as not played yet: the next
// mix gives them again, with whatever was started or loaded in between
// starting at the first of them.
void takeBackVoices(size_t count);
// The voices still to be heard while the last `unplayed` samples mixed
// wait in an output's queue.
int32_t voicesPlaying(size_t unplayed);
// Every sound forgotten.
void clearVoices();

} // namespace desktop
