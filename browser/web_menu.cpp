#include "platform/menu.h"

#include "browser/backend_internal.h"

extern "C" {
int32_t glintfall_createMenu();
void glintfall_addMenuTitle(const char* label);
void glintfall_addMenuItem(int32_t item, const char* label, const char* shortcut);
void glintfall_addMenuSeparator();
void glintfall_setMenuCheckMark(int32_t item, int32_t on);
int32_t glintfall_menuBarHeight();
}

namespace platform {

namespace {

void addEntry(const MenuEntry& entry) {
    switch (entry.kind) {
    case MenuEntryKind::Title:
        glintfall_addMenuTitle(entry.label);
        break;
    case MenuEntryKind::Item:
        glintfall_addMenuItem(entry.item, entry.label,
                              entry.shortcut != nullptr ? entry.shortcut : "");
        break;
    case MenuEntryKind::Separator:
        glintfall_addMenuSeparator();
        break;
    }
}

} // namespace

// The bar belongs to the window open now; opening the window again takes
// the bar with it.
bool createMenu(std::span<const MenuEntry> entries) {
    if (!windowIsOpen() || glintfall_createMenu() == 0) {
        return false;
    }
    for (const MenuEntry& entry : entries) {
        addEntry(entry);
    }
    return true;
}

void setMenuCheckMark(int32_t item, bool on) {
    glintfall_setMenuCheckMark(item, on ? 1 : 0);
}

int32_t menuBarHeight() {
    return glintfall_menuBarHeight();
}

// The page's bar follows the browser's own zoom and device pixel ratio.
void setMenuScale(PictureScale) {}

int32_t menuBarHeightAt(PictureScale) {
    return glintfall_menuBarHeight();
}

} // namespace platform
