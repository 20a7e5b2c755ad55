// The samples of a WAV file image, found without trusting any of its sizes,
// and the loading of a built-in sound from its image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound.h"

namespace present {

// Requires "RIFF", "WAVE" and "fmt " as the first chunk, plain PCM of 8 or
// 16 bits in one or two channels at a playable rate, and a "data" chunk
// that lies wholly inside the image, found by stepping from chunk header to
// chunk header. The samples found point into the image.
bool parseWavImage(const uint8_t* image, size_t size, platform::SoundSamples& samples);

// Sound `number` from a WAV file image; a malformed image leaves the number
// empty.
void loadSoundImage(int32_t number, const uint8_t* image, size_t size);

} // namespace present
