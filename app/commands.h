// What the menu commands and the left-Alt key commands do to the game.
#pragma once

#include <cstdint>

namespace app {

// Carries out menu command `command`; other numbers do nothing.
void runMenuCommand(int32_t command);

// Shared by the menu and the keys; the check marks follow the flags.
void togglePause();
void toggleSound();
// Quit? Yes ends the program; No goes on with the frame.
void askQuit();
// The left-Alt B path back to the title: a fresh, empty well.
void resetToTitle();

} // namespace app
