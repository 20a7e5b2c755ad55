// The keyboard, read as a state of key positions once per frame and turned
// into presses by the latch rule.
#pragma once

#include <cstdint>

namespace app {

// Set-1 scan codes (128 added for the extended keys): key positions, not
// characters, so 21 and 44 act as the two rotate-left keys on any layout.
constexpr int32_t KeyLeftAlt = 56;
constexpr int32_t KeyF = 33;
constexpr int32_t KeyB = 48;
constexpr int32_t KeyQ = 16;
constexpr int32_t KeyDown = 208;
constexpr int32_t KeyLeft = 203;
constexpr int32_t KeyRight = 205;
constexpr int32_t KeyY = 21;
constexpr int32_t KeyZ = 44;
constexpr int32_t KeyX = 45;
constexpr int32_t KeySpace = 57;
constexpr int32_t KeyS = 31;
constexpr int32_t KeyReturn = 28;
constexpr int32_t KeyP = 25;
constexpr int32_t KeyM = 50;

// Latches of the key commands that act once per press, whatever the pause.
struct CommandLatchRecord {
    int32_t fullScreen;  // left Alt with F
    int32_t backToTitle; // left Alt with B
    int32_t quit;        // left Alt with Q
    int32_t sound;       // M
};

extern CommandLatchRecord CommandLatches;

// 0 -> 1 -> 2 -> 2 while the key group is down; 0 as soon as it is up.
void updateLatch(int32_t& latch, int32_t down);

// One keyboard and one gamepad snapshot: the left-Alt commands, the control
// latches, the pause key and the sound key.
void readControls();

} // namespace app
