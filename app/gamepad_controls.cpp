#include "app/gamepad_controls.h"

#include "app/shell_state.h"
#include "game/state.h"
#include "platform/gamepad.h"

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
        PadHold.start = false;
        PadHold.pause = false;
    } else if (!PadHold.start && !PadHold.pause) {
        const bool atTitle = game::GamePhase == game::Title;
        PadHold.start = atTitle;
        PadHold.pause = !atTitle;
    }
}

void takePadHold() {
    PadHold.moveLeft = anyPadButton(PadButton::Left) || anyPadStick(PadAxis::StickX, -1);
    PadHold.moveRight = anyPadButton(PadButton::Right) || anyPadStick(PadAxis::StickX, 1);
    PadHold.drop = anyPadButton(PadButton::Down) || anyPadStick(PadAxis::StickY, 1);
    PadHold.rotateCcw = anyPadButton(PadButton::East);
    PadHold.rotateCw = anyPadButton(PadButton::South);
    PadHold.sound = anyPadButton(PadButton::Back);
    sortStart(anyPadButton(PadButton::Start));
}

} // namespace app
