#include "app/gamepad_controls.h"

#include "game/state.h"
#include "platform/gamepad.h"
#include "state/state.h"

namespace app {

using platform::PadAxis;
using platform::PadButton;

static bool anyPadButton(PadButton button) {
    bool down = false;
    for (int32_t pad = 0; pad < platform::MaxGamepads; ++pad) {
        down = down || platform::gamepadButton(pad, button);
    }
    return down;
}

// direction is -1 or 1: the stick of some pad beyond half its travel that way.
static bool anyPadStick(PadAxis axis, int32_t direction) {
    bool down = false;
    for (int32_t pad = 0; pad < platform::MaxGamepads; ++pad) {
        down = down || platform::gamepadAxis(pad, axis) * direction > StickThreshold;
    }
    return down;
}

// One button serves two groups: a press counts for the group of the phase it
// began in until it is let go, so the Start that begins a game does not
// pause it a frame later, and a Start held on into the title does not begin
// a game there.
static void sortStart(bool down) {
    if (!down) {
        state.shell.PadHold.start = false;
        state.shell.PadHold.pause = false;
    } else if (!state.shell.PadHold.start && !state.shell.PadHold.pause) {
        const bool atTitle = state.game.GamePhase == game::Title;
        state.shell.PadHold.start = atTitle;
        state.shell.PadHold.pause = !atTitle;
    }
}

void takePadHold() {
    state.shell.PadHold.moveLeft =
        anyPadButton(PadButton::Left) || anyPadStick(PadAxis::StickX, -1);
    state.shell.PadHold.moveRight =
        anyPadButton(PadButton::Right) || anyPadStick(PadAxis::StickX, 1);
    state.shell.PadHold.drop = anyPadButton(PadButton::Down) || anyPadStick(PadAxis::StickY, 1);
    state.shell.PadHold.rotateCcw = anyPadButton(PadButton::East);
    state.shell.PadHold.rotateCw = anyPadButton(PadButton::South);
    state.shell.PadHold.sound = anyPadButton(PadButton::Back);
    sortStart(anyPadButton(PadButton::Start));
}

} // namespace app
