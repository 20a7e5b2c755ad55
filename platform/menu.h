// The windowed mode's menu bar.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture.h"

namespace platform {

enum class MenuEntryKind : int32_t { Title, Item, Separator };

// One entry of the bar, in order: a title holds the entries up to the next
// title. The shortcut is display text only, shown in its own column; it
// defines no key. Items are told apart by their number.
struct MenuEntry {
    MenuEntryKind kind;
    int32_t item;
    const char* label;
    const char* shortcut;
};

// The bar of the window open now, with these entries, none checked; false
// when there is no window or no bar can be made.
bool createMenu(std::span<const MenuEntry> entries);
void setMenuCheckMark(int32_t item, bool on);
// The bar's lettering and spacing grow with the picture; at its own size
// the bar is the system's usual one. Kept for the bars made later.
void setMenuScale(PictureScale scale);
// The bar's height at the scale set, and at another.
int32_t menuBarHeight();
int32_t menuBarHeightAt(PictureScale scale);

} // namespace platform
