// Turning the frame's sound cue into one played sound.
#pragma once

namespace present {

void playSoundCue();

} // namespace present
