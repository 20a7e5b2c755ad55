// Bringing the game up: the state's first values, the platform layers, the
// display and the built-in pictures and sounds. What the first frame needs
// comes before it; the sound and the gamepads come in the frames right
// after it, where a player cannot tell the difference: the title plays no
// sound, and a pad pressed in the first few frames is as good as one
// pressed a moment later.
#pragma once

namespace app {

// Title of window 1 and of the quit question; set once at start-up.
extern const char* windowTitle;

// The whole state at its start value: the rules, the generator, the
// composition, the drawing and the shell.
void takeStartValues();
// Up to the first frame: the graphics, the keyboard, the display and the
// sprites.
void startUp();
// The next step of what the first frame does not need, called once after
// each shown frame so that no single frame waits for all of it. False once
// everything is up; from then on it does nothing.
bool continueStartUp();

} // namespace app
