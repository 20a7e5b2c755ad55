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
};

// A control held is the key of its action held: the game cannot tell a
// finger from a key, and the latches treat both alike. The picture is the
// start key.
constexpr TouchControl touchControls[] = {
    {"left", ScanCode::Left},        {"right", ScanCode::Right},
    {"drop", ScanCode::Down},        {"turn-anticlockwise", ScanCode::Y},
    {"turn-clockwise", ScanCode::X}, {"pause", ScanCode::P},
    {"sound", ScanCode::M},          {"picture", ScanCode::Return},
};

} // namespace

void addTouchHeldKeys(std::array<bool, ScanCodes>& keys) {
    for (const TouchControl& control : touchControls) {
        if (glintfall_touchHeld(control.name) != 0) {
            keys[size_t(control.key)] = true;
        }
    }
}

} // namespace platform
