// The keyboard as a state of key positions, by set-1 scan code (128 added
// for the extended keys).
#pragma once

#include <cstdint>

namespace platform {

void initKeyboard();
// One snapshot; fails, leaving every key up, while window 1 lacks the focus.
bool readKeyboard();
int32_t keyDown(int32_t code);

} // namespace platform
