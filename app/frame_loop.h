// The one loop of the program: each pass is one frame.
#pragma once

namespace app {

// Input, the rules' step, the score count-up, the picture, the sound and the
// paced flip, in this order.
void runFrame();
// Runs frames until something ends the program.
[[noreturn]] void runFrameLoop();

} // namespace app
