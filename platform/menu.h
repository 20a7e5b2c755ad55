// The windowed mode's menu bar.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform {

bool createMenu(int32_t number, WindowHandle handle);
void addMenuTitle(const char* text);
void addMenuItem(int32_t number, const char* text);
void addMenuSeparator();
void setMenuCheckMark(int32_t menu, int32_t item, int32_t on);
int32_t menuBarHeight();

} // namespace platform
