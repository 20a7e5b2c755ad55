// The X display a window of SDL lives on, for the speed-ups that ask the X
// server directly.
#pragma once

struct SDL_Window;
struct _XDisplay;

namespace desktop {

// Null when the window lives elsewhere (or is null).
_XDisplay* xDisplayOf(SDL_Window* window);

} // namespace desktop
