#include "app/controls.h"

#include "app/commands.h"
#include "app/display.h"
#include "app/gamepad_controls.h"
#include "game/state.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "state/state.h"

namespace app {

// Every step of one reading looks at the same snapshot, also after a display
// switch or a message box earlier in the same reading.
static bool snapshot[platform::ScanCodes];

static void takeSnapshot() {
    for (int32_t code = 0; code < platform::ScanCodes; ++code) {
        snapshot[code] = platform::keyDown(ScanCode(code));
    }
}

static bool isDown(ScanCode code) {
    return snapshot[size_t(code)];
}

static bool withLeftAlt(ScanCode code) {
    return isDown(KeyLeftAlt) && isDown(code);
}

static bool eitherDown(ScanCode first, ScanCode second) {
    return isDown(first) || isDown(second);
}

void updateLatch(int32_t& latch, bool down) {
    if (!down) {
        latch = game::KeyUp;
    } else if (latch == game::KeyUp) {
        latch = game::KeyPressed;
    } else {
        latch = game::KeyHeld;
    }
}

// A command key acts once per press. Only a reading that succeeded can see
// the combination released: a failed one (the new window after a display
// switch, a message box holding the focus) reads every key up although the
// player may still hold them, and must not arm the command again.
static bool pressedNow(int32_t& latch, bool readSucceeded, bool down) {
    if (!readSucceeded) {
        return false;
    }
    updateLatch(latch, down);
    return latch == game::KeyPressed;
}

// A key and a pad button of one group are one group: either held is held.
static void updatePlayLatches() {
    game::ControlLatchRecord& latches = state.game.ControlLatches;
    updateLatch(latches.drop, isDown(KeyDown) || state.shell.PadHold.drop);
    updateLatch(latches.moveLeft, isDown(KeyLeft) || state.shell.PadHold.moveLeft);
    updateLatch(latches.moveRight, isDown(KeyRight) || state.shell.PadHold.moveRight);
    updateLatch(latches.rotateCcw, eitherDown(KeyY, KeyZ) || state.shell.PadHold.rotateCcw);
    updateLatch(latches.rotateCw, eitherDown(KeyX, KeySpace) || state.shell.PadHold.rotateCw);
    updateLatch(latches.start, eitherDown(KeyS, KeyReturn) || state.shell.PadHold.start);
}

// At the title the pause latch holds its last value. Unlike the command
// keys, a failed read drops it, so a P still held pauses or resumes again.
static void updatePauseKey() {
    updateLatch(state.game.ControlLatches.pause, isDown(KeyP) || state.shell.PadHold.pause);
    if (state.game.ControlLatches.pause == game::KeyPressed) {
        togglePause();
    }
}

void readControls() {
    const bool readSucceeded = platform::readKeyboard();
    platform::readGamepads();
    takeSnapshot();
    takePadHold();
    if (pressedNow(state.shell.CommandLatches.fullScreen, readSucceeded, withLeftAlt(KeyF))) {
        switchDisplayMode();
    }
    if (pressedNow(state.shell.CommandLatches.backToTitle, readSucceeded, withLeftAlt(KeyB))) {
        resetToTitle();
    }
    if (pressedNow(state.shell.CommandLatches.quit, readSucceeded, withLeftAlt(KeyQ))) {
        askQuit();
    }
    if (state.game.paused == 0) {
        updatePlayLatches();
    }
    if (state.game.GamePhase > game::Title) {
        updatePauseKey();
    }
    if (pressedNow(state.shell.CommandLatches.sound, readSucceeded,
                   isDown(KeyM) || state.shell.PadHold.sound)) {
        toggleSound();
    }
}

} // namespace app
