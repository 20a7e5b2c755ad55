// The keyboard, read as a state of key positions once per frame and turned
// into presses by the latch rule.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"

namespace app {

using platform::ScanCode;

// The key map: positions, not characters, so Y and Z act as the two
// rotate-left keys on any layout.
constexpr ScanCode KeyLeftAlt = ScanCode::LeftAlt;
constexpr ScanCode KeyF = ScanCode::F;
constexpr ScanCode KeyB = ScanCode::B;
constexpr ScanCode KeyQ = ScanCode::Q;
constexpr ScanCode KeyDown = ScanCode::Down;
constexpr ScanCode KeyLeft = ScanCode::Left;
constexpr ScanCode KeyRight = ScanCode::Right;
constexpr ScanCode KeyY = ScanCode::Y;
constexpr ScanCode KeyZ = ScanCode::Z;
constexpr ScanCode KeyX = ScanCode::X;
constexpr ScanCode KeySpace = ScanCode::Space;
constexpr ScanCode KeyS = ScanCode::S;
constexpr ScanCode KeyReturn = ScanCode::Return;
constexpr ScanCode KeyP = ScanCode::P;
constexpr ScanCode KeyM = ScanCode::M;

// Every key the game acts on, handed to the keyboard at the start. The Up
// arrow does nothing, but belongs to the arrows the game takes for its own.
constexpr ScanCode KeysInUse[] = {
    KeyLeftAlt, KeyF, KeyB, KeyQ,     KeyDown, KeyLeft,   KeyRight, ScanCode::Up,
    KeyY,       KeyZ, KeyX, KeySpace, KeyS,    KeyReturn, KeyP,     KeyM,
};

// 0 -> 1 -> 2 -> 2 while the key group is down; 0 as soon as it is up.
void updateLatch(int32_t& latch, bool down);

// One keyboard and one gamepad snapshot: the left-Alt commands, the control
// latches, the pause key and the sound key.
void readControls();

} // namespace app
