// Bringing the game up: the state's first values, the platform layers, the
// display and the built-in pictures and sounds.
#pragma once

namespace app {

// Title of window 1 and of the quit question; set once at start-up.
extern const char* windowTitle;

// Every record of the rules, the composition and the shell at its start
// value.
void takeStartValues();
void startUp();

} // namespace app
