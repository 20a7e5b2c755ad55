// What the other parts of the desktop backend ask of the window part.
#pragma once

struct SDL_Window;

namespace desktop {

// The game's window; null while none is open.
SDL_Window* gameWindow();

// Window 1 is made hidden and shown by the first flip after it was opened,
// with its first picture; true when this call showed it.
bool showWindowWhenReady();
// Asked for once the first picture is up: the request is a round trip
// through the window manager, which the first frame need not wait for.
void activateWindow();
// While the platform holds the game (windowHeld), the flip takes the
// window's events itself: to the menu bar, a close request kept for the
// next pollWindowEvent.
void takeHeldEvents();
// Window 1 closed and the icon forgotten, as at shutdown.
void releaseWindow();

} // namespace desktop
