#include "app/gamepad_controls.h"

#include "game/state.h"
#include "platform/gamepad.h"

namespace app {

PadHoldRecord PadHold = {};

static int32_t anyPadButton(int32_t button) {
    int32_t down = 0;
    for (int32_t pad = 0; pad < platform::MaxGamepads; ++pad) {
        down |= platform::gamepadButton(pad, button) != 0 ? 1 : 0;
    }
    return down;
}

// direction is -1 or 1: the stick of some pad beyond half its travel that way.
static int32_t anyPadStick(int32_t axis, int32_t direction) {
    int32_t down = 0;
    for (int32_t pad = 0; pad < platform::MaxGamepads; ++pad) {
        down |= platform::gamepadAxis(pad, axis) * direction > StickThreshold ? 1 : 0;
    }
    return down;
}

// One button serves two groups: a press counts for the group of the phase it
// began in until it is let go, so the Start that begins a game does not
// pause it a frame later, and a Start held on into the title does not begin
// a game there.
static void sortStart(int32_t down) {
    if (down == 0) {
        PadHold.start = 0;
        PadHold.pause = 0;
    } else if (PadHold.start == 0 && PadHold.pause == 0) {
        const int32_t atTitle = game::GamePhase == game::Title ? 1 : 0;
        PadHold.start = atTitle;
        PadHold.pause = atTitle ^ 1;
    }
}

void takePadHold() {
    PadHold.moveLeft = anyPadButton(platform::PadLeft) | anyPadStick(platform::PadStickX, -1);
    PadHold.moveRight = anyPadButton(platform::PadRight) | anyPadStick(platform::PadStickX, 1);
    PadHold.drop = anyPadButton(platform::PadDown) | anyPadStick(platform::PadStickY, 1);
    PadHold.rotateCcw = anyPadButton(platform::PadEast);
    PadHold.rotateCw = anyPadButton(platform::PadSouth);
    PadHold.sound = anyPadButton(platform::PadBack);
    sortStart(anyPadButton(platform::PadStart));
}

} // namespace app
