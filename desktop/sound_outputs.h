// The two outputs of the sound part: the game's own mix handed to the sound
// server from the frame loop (Linux, with a PulseAudio or PipeWire server;
// GLINTFALL_SERVER_SOUND), or SDL_mixer on SDL's sound device. Each holds its own voices; sound.cpp
// picks one and keeps to it.
#pragma once

#include <cstdint>

#include "platform/sound.h"

namespace desktop {

// Plain PCM as the contract describes it; anything else empties a number.
bool playable(const platform::SoundSamples& samples);

// Whether this build has the server output.
extern const bool serverSoundBuilt;
// Connects to the sound server, or false without one; may run on a helper
// thread, before any other call of the output.
bool openServerSound();
// A null `samples` empties the number.
void loadServerSound(int32_t number, const platform::SoundSamples* samples);
void playServerSound(int32_t number);
// Once a frame: the server gets what it asked for since the last frame.
void feedServerSound();
int32_t serverVoicesPlaying();
void closeServerSound();

// SDL's sound subsystem must be up.
bool openMixerSound();
void loadMixerSound(int32_t number, const platform::SoundSamples* samples);
void playMixerSound(int32_t number);
int32_t mixerVoicesPlaying();
void closeMixerSound();

} // namespace desktop
