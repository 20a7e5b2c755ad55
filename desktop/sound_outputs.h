// The two outputs of the game's own mix (voices.h), and the stand-in that
// keeps either fed while the frames stay away. Each output is handed the
// mix from the frame (platform::feedSound), or from the stand-in: the
// PulseAudio or PipeWire server's stream where one runs (Linux, with
// GLINTFALL_SERVER_SOUND), SDL's own sound device everywhere else. sound.cpp
// picks one and keeps to it, and holds the lock under which every hand-over
// runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace desktop {

// Whether this build has the server output.
extern const bool serverSoundBuilt;
// Connects to the sound server, or false without one; may run on a helper
// thread, before any other call of the output.
bool openServerSound();
// Hands the server what it asked for since the last hand-over, without
// waiting for anything.
void handOverToServer();
void closeServerSound();

// SDL's sound subsystem must be up.
bool openDeviceSound();
// Tops SDL's queue up to its short length.
void handOverToDevice();
// Makes a change of the voices at the head of SDL's queue, where SDL's
// thread takes its next piece, and not behind what the queue holds: a new
// sound waits for that piece alone, as long as it would with a mixer on
// SDL's own thread.
void changeAtDeviceHead(const std::function<void()>& change);
// What SDL's thread has not taken yet.
size_t samplesQueuedOnDevice();
void closeDeviceSound();

// The stand-in for late frames: a thread that calls `handOver` as often as
// an output needs its sound, from the moment a frame is late until the
// frames come back. Without it the sound stops while a message box, a
// window being moved or a stall holds the game's thread away.
void startStandIn(void (*handOver)());
// Each frame's hand-over puts the stand-in off by a little more than a
// frame, without waking it.
void standInPutOff();
void stopStandIn();

} // namespace desktop
