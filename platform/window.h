// What every platform offers the game: the game's one window, its events,
// the modal message boxes, and the release of everything at the end. The
// game decides; a platform only does what these calls say.
#pragma once

#include <cstdint>

namespace platform {

enum class WindowStyle : int32_t {
    Windowed,   // title bar, close box, fixed size, centred
    Borderless, // no border, no title bar, centred
};

enum class WindowEvent : int32_t {
    None,  // nothing pending
    Close, // the window's close request
    Menu,  // a menu item was chosen: eventMenuItem
    Other, // anything else the window system reported
    // The window is now on a display of another scale, or its display's
    // scale was changed: displayScale and the usable part are the new ones.
    ScaleChanged,
};

// What a window's frame (title bar and borders) adds to its client area.
struct FrameSize {
    int32_t width;
    int32_t height;
};

// The buttons of a message box, and the one the player pressed.
enum class Buttons : int32_t { Ok, YesNo };
enum class Answer : int32_t { Ok, Yes, No };

// False when nothing can be shown to a person.
bool initGraphics();
// The window, opened anew in place of any open one: centred, with room
// for the picture at its own size.
void openWindow(const char* title, WindowStyle style);
// The picture of every window opened from now on: width x height pixels,
// 0xAARRGGBB, alpha 0 where it is transparent.
void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height);
// A new size of the client area; the window stays where it is.
void resizeWindow(int32_t width, int32_t height);
// A new size of the client area, the outer frame's top-left corner at
// (x, y) of the desktop.
void placeWindow(int32_t x, int32_t y, int32_t width, int32_t height);
void setWindowTopmost(bool on);
// The window open now, centred on the usable part of its display.
void centreWindow();
// The frame of the window open now; none for a borderless one.
FrameSize windowFrame();
// Never waits; at most one event a call.
WindowEvent pollWindowEvent();
// The item of the last WindowEvent::Menu.
int32_t eventMenuItem();
// Modal: returns when the player has answered.
Answer showMessage(const char* title, const char* text, Buttons buttons);
// True while the platform holds the game still on its own account, as a
// system's menu loop does while a drop-down is open: the host then runs no
// frame, only keeps the picture shown.
bool windowHeld();
void releasePlatform();

} // namespace platform
