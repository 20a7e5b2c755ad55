#include <cstdint>

#include "platform/window.h"

extern "C" {
int32_t glintfall_takeMenuChoice();
int32_t glintfall_menuHeld();
}

namespace platform {

namespace {

int32_t lastMenuItem = 0;

} // namespace

// A page has no close request the game could answer: closing the tab ends
// the page at once. So the only events are the menu's choices.
WindowEvent pollWindowEvent() {
    const int32_t item = glintfall_takeMenuChoice();
    if (item == 0) {
        return WindowEvent::None;
    }
    lastMenuItem = item;
    return WindowEvent::Menu;
}

int32_t eventMenuItem() {
    return lastMenuItem;
}

// An open drop-down holds the game still, as a system's menu loop would.
bool windowHeld() {
    return glintfall_menuHeld() != 0;
}

} // namespace platform
