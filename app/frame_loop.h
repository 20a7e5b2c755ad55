// One frame of the game, and the desktop host's loop around it. A host that
// owns its loop (a web page's display callback) calls runFrame and
// presentFrame itself.
#pragma once

namespace app {

// Input, the rules' step, the score count-up, the picture and the sound cue,
// in this order, and the cue handed to the sound device; waits for nothing
// and shows nothing.
void runFrame();
// Shows the picture that runFrame composed.
void presentFrame();
// One pass of the desktop host: the wait, a frame, the flip, then the
// next step of the start-up while one is left. While the platform holds the
// game still (an open drop-down menu), no frame runs and only the picture
// is kept on the screen.
void runPacedFrame();
// Paced frames until something ends the program.
[[noreturn]] void runFrameLoop();

} // namespace app
