#include <array>
#include <cstdint>

#include "browser/backend_internal.h"
#include "platform/keyboard.h"

extern "C" int32_t glintfall_touchHeld(const char* control);

namespace platform {

namespace {

struct TouchControl {
    const char* name; // the control's data-control in the page
    ScanCode key;
    bool withLeftAlt;
};

// A control held is the key of its action held: the game cannot tell a
// finger from a key, and the latches treat both alike. The picture is the
// start key. Full screen has no menu bar: its own control is left Alt with
// F, back to the windowed page and its menu.
constexpr TouchControl touchControls[] = {
    {"left", ScanCode::Left, false},        {"right", ScanCode::Right, false},
    {"drop", ScanCode::Down, false},        {"turn-anticlockwise", ScanCode::Y, false},
    {"turn-clockwise", ScanCode::X, false}, {"pause", ScanCode::P, false},
    {"sound", ScanCode::M, false},          {"picture", ScanCode::Return, false},
    {"windowed", ScanCode::F, true},
};

} // namespace

void addTouchHeldKeys(std::array<bool, ScanCodes>& keys) {
    for (const TouchControl& control : touchControls) {
        if (glintfall_touchHeld(control.name) != 0) {
            keys[size_t(control.key)] = true;
            keys[size_t(ScanCode::LeftAlt)] =
                keys[size_t(ScanCode::LeftAlt)] || control.withLeftAlt;
        }
    }
}

} // namespace platform
