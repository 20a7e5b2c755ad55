// The frame a window manager on X puts around a window that is not shown
// yet, which SDL learns only once the window is shown.
#pragma once

struct SDL_Window;

namespace desktop {

struct WindowFrame {
    int left, right, top, bottom;
};

// Asked of the window manager (_NET_REQUEST_FRAME_EXTENTS); false when the
// window is not on X, or its manager does not offer the request or does
// not answer within a moment.
bool askWindowFrame(SDL_Window* window, WindowFrame& frame);

} // namespace desktop
