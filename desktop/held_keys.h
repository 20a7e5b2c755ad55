// Keys held down since before window 1 gained the focus, which SDL's key
// state misses on X11; read from the X server's own key map.
#pragma once

#include <array>

struct SDL_Window;

namespace desktop {

// Adds them to a snapshot by set-1 scan code.
void addHeldKeys(std::array<bool, 256>& snapshot, SDL_Window* window);
// Window 1 lost the focus: the next read is an arrival again.
void loseHeldKeys();

} // namespace desktop
