// The client area of window 1 in the display's real pixels: what the
// screen, the menu bar and the window's own question box draw on, and its
// showing.
#pragma once

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace desktop {

// Null when the window has none. A surface of another size than the last
// one (the window was resized, or its scale changed) is a new one.
SDL_Surface* windowPixels(SDL_Window* window);
// Hands the bands of the surface, in its pixels, to the display; the whole
// surface when there are none.
void showWindowPixels(SDL_Window* window, const SDL_Rect* bands, int count);
// Let go before the window is: its renderer lives on it.
void releaseWindowPixels();

} // namespace desktop
