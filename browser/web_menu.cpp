#include "platform/menu.h"

#include "browser/backend_internal.h"

extern "C" {
int32_t glintfall_createMenu();
void glintfall_addMenuTitle(const char* text);
void glintfall_addMenuItem(int32_t number, const char* text);
void glintfall_addMenuSeparator();
void glintfall_setMenuCheckMark(int32_t number, int32_t on);
int32_t glintfall_menuBarHeight();
}

namespace platform {

// Menu 1 belongs to the window 1 open now; opening the window again takes
// the menu with it.
bool createMenu(int32_t number, WindowHandle handle) {
    if (number != 1 || handle == nullptr || handle != openWindowHandle()) {
        return false;
    }
    return glintfall_createMenu() != 0;
}

void addMenuTitle(const char* text) {
    glintfall_addMenuTitle(text);
}

void addMenuItem(int32_t number, const char* text) {
    glintfall_addMenuItem(number, text);
}

void addMenuSeparator() {
    glintfall_addMenuSeparator();
}

void setMenuCheckMark(int32_t menu, int32_t item, int32_t on) {
    if (menu == 1) {
        glintfall_setMenuCheckMark(item, on != 0 ? 1 : 0);
    }
}

int32_t menuBarHeight() {
    return glintfall_menuBarHeight();
}

} // namespace platform
