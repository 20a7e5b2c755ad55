// Window 1, its events and the modal message boxes.
#pragma once

#include <cstdint>

namespace platform {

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

bool initGraphics();
void openWindow(int32_t number, int32_t x, int32_t y, int32_t innerWidth, int32_t innerHeight,
                const char* title, int32_t style);
WindowHandle windowHandle(int32_t number);
void resizeWindow(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height);
void setWindowTopmost(int32_t number, int32_t on);
int32_t pollWindowEvent();
int32_t eventMenuItem();
int32_t showMessage(const char* title, const char* text, int32_t buttons);
void releasePlatform();

} // namespace platform
