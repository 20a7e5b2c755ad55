// What every platform offers the game: window 1, its events, the modal
// message boxes, and the release of everything at the end. The game decides;
// a platform only does what these calls say.
#pragma once

#include <cstdint>

namespace platform {

// The platform's own token for window 1; the game only hands it back.
using WindowHandle = void*;

constexpr int32_t KeepPosition = -65535;

// Window styles.
constexpr int32_t StyleWindowed = 1;   // title bar, close box, fixed size, centred
constexpr int32_t StyleBorderless = 2; // no border, no title bar, centred

// Event codes returned by pollWindowEvent.
constexpr int32_t EventNone = 0;
constexpr int32_t EventClose = 16;
constexpr int32_t EventMenu = 13101;
constexpr int32_t EventOther = 1;

// Buttons of showMessage and its answers.
constexpr int32_t ButtonsOk = 0;
constexpr int32_t ButtonsYesNo = 4;
constexpr int32_t AnswerOk = 1;
constexpr int32_t AnswerYes = 6;
constexpr int32_t AnswerNo = 7;

// False when nothing can be shown to a person.
bool initGraphics();
void openWindow(int32_t number, int32_t x, int32_t y, int32_t innerWidth, int32_t innerHeight,
                const char* title, int32_t style);
WindowHandle windowHandle(int32_t number);
// The picture of every window opened from now on: width x height pixels,
// 0xAARRGGBB, alpha 0 where it is transparent.
void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height);
void resizeWindow(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height);
void setWindowTopmost(int32_t number, int32_t on);
// Never waits; at most one event a call.
int32_t pollWindowEvent();
int32_t eventMenuItem();
// Modal: returns when the player has answered.
int32_t showMessage(const char* title, const char* text, int32_t buttons);
// 1 while the platform holds the game still on its own account, as a
// system's menu loop does while a drop-down is open: the host then runs no
// frame, only keeps the picture shown.
int32_t windowHeld();
void releasePlatform();

} // namespace platform
