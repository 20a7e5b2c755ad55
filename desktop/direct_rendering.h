// The choice of the window's framebuffer on X11: SDL's own in shared memory
// or one on a GL texture.
#pragma once

struct SDL_Window;

namespace desktop {

// Called before the first picture goes onto any window's surface.
void chooseFramebuffer(SDL_Window* window);

} // namespace desktop
