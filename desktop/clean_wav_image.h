// A WAV file image made afresh from checked samples, for the mixer to decode:
// "RIFF", "fmt " and "data" and nothing else, every size consistent.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace desktop {

std::vector<uint8_t> cleanWavImage(const platform::SoundSamples& samples);

} // namespace desktop
