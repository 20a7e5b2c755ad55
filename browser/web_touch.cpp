#include <array>
#include <cstdint>

#include "app/controls.h"
#include "browser/backend_internal.h"

extern "C" int32_t glintfall_touchHeld(const char* control);

namespace platform {

namespace {

struct TouchControl {
    const char* name; // the control's data-control in the page
    int32_t key;
};

// A control held is the key of its action held: the game cannot tell a
// finger from a key, and the latches treat both alike. The picture is the
// start key.
constexpr TouchControl touchControls[] = {
    {"left", app::KeyLeft},        {"right", app::KeyRight},
    {"drop", app::KeyDown},        {"turn-anticlockwise", app::KeyY},
    {"turn-clockwise", app::KeyX}, {"pause", app::KeyP},
    {"sound", app::KeyM},          {"picture", app::KeyReturn},
};

} // namespace

void addTouchHeldKeys(std::array<bool, 256>& keys) {
    for (const TouchControl& control : touchControls) {
        if (glintfall_touchHeld(control.name) != 0) {
            keys[size_t(control.key)] = true;
        }
    }
}

} // namespace platform
