// Numbered sounds, one voice each. Without a sound device all of it does
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

void initSound();
// From a complete WAV file image; a malformed image leaves the number empty.
void loadSoundImage(int32_t number, const uint8_t* image, size_t size);
void playSound(int32_t number);

} // namespace platform
