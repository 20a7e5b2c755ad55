// The menu bar part of the desktop backend: what the window, the screen and
// the release ask of it, and what its two files (menu.cpp, the menu's
// entries; menu_bar.cpp, its drawing with Dear ImGui) ask of each other.
#pragma once

#include <cstdint>

#include "platform/picture.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace desktop {

// The lettering and spacing of the bars made from now on, and of the bar
// shown now.
void scaleMenuBar(platform::PictureScale scale);
// One line of the bar's font with the frame's padding above and below.
int32_t menuBarHeightAtScale(platform::PictureScale scale);
int32_t shownMenuBarHeight();

// The menu and its bar gone, as when its window closes.
void destroyMenu();
// The item chosen since the last call, once; 0 when none.
int32_t takeMenuChoice();

// True while a bar is attached to window 1.
bool menuBarShown();
// Mouse and focus happenings for the bar; keys belong to the game.
void feedMenuBar(const SDL_Event& event);
// What drawing the bar changed on the window's surface.
enum class MenuBarDrawn { Nothing, Bar, OverPicture };
// Over the top rows of the window's surface, and over the picture below
// them while a drop-down is open. A surface whose top rows still hold the
// bar drawn last (`barKept`) is left as it is while the bar looks the same,
// so that a still bar costs nothing to draw or show.
MenuBarDrawn drawMenuBar(SDL_Surface* target, bool barKept);
bool menuDropDownOpen();
// Closes the open drop-down at the next drawing, as Escape does.
void closeMenuDropDowns();

// Between the two files of the part.
bool openMenuBar(SDL_Window* window);
void closeMenuBar();
// The entries changed: the bar is laid out afresh.
void stirMenuBar();
// The titles and items, inside the bar's frame.
void layOutMenus();

} // namespace desktop
