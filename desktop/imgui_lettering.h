// What the game's two ImGui surfaces, the menu bar and the window's own
// question box, share: their lettering and spacing at a scale of the
// picture, and their layout in the window's real pixels.
#pragma once

#include <cstdint>

#include "platform/picture.h"

struct SDL_Window;

namespace desktop {

// The current ImGui context's font and style at the scale.
void letterImGui(platform::PictureScale scale);
// One line of the font with a frame's padding above and below, in whole
// pixels.
int32_t framedLineHeight(platform::PictureScale scale);
// Called after the SDL backend's new frame: the font is made for the
// window's real pixels, so the layout and the mouse are counted in them too
// where SDL counts the window in larger units (a high-DPI window on
// Wayland).
void layOutInPixels(SDL_Window* window);

} // namespace desktop
