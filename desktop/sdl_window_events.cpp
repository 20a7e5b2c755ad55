#include <SDL.h>

#include "desktop/desktop_part.h"
#include "desktop/menu_bar.h"
#include "desktop/screen_part.h"
#include "desktop/window_part.h"
#include "platform/window.h"

namespace {

// A close request or a scale change taken while a drop-down held the game;
// the next pollWindowEvent reports it.
bool closeRequested = false;
bool scaleChangeTaken = false;
int32_t lastMenuItem = 0;

bool isGameWindowEvent(const SDL_Event& event, SDL_WindowEventID id) {
    SDL_Window* window = desktop::gameWindow();
    return event.type == SDL_WINDOWEVENT && event.window.event == id && window != nullptr &&
           event.window.windowID == SDL_GetWindowID(window);
}

// SDL_QUIT also stands for the terminal's interrupt and termination signals,
// which SDL turns into it: they end the game the same orderly way.
bool isCloseRequest(const SDL_Event& event) {
    return event.type == SDL_QUIT || isGameWindowEvent(event, SDL_WINDOWEVENT_CLOSE);
}

// SDL tells of a move to another display; on Windows that is where the
// monitor's DPI changes (WM_DPICHANGED), SDL keeping the client area's size
// in pixels meanwhile.
bool isScaleChange(const SDL_Event& event) {
    return isGameWindowEvent(event, SDL_WINDOWEVENT_DISPLAY_CHANGED) &&
           desktop::scaleChangedOn(event.window.data1);
}

// Without a compositor the X server keeps no copy of a covered window: what
// was under another window, or the whole window while it was hidden, is
// lost, and the server says so with an expose. The display is told the
// whole picture again.
void noteSpoiling(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        desktop::spoilScreen();
        break;
    default:
        break;
    }
}

// Escape and the loss of the focus close an open drop-down, as they close a
// system's menu.
void takeHeldEvent(const SDL_Event& event) {
    noteSpoiling(event);
    if (isCloseRequest(event)) {
        closeRequested = true;
        return;
    }
    scaleChangeTaken = scaleChangeTaken || isScaleChange(event);
    const bool escape =
        event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
    const bool focusLost =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    if (escape || focusLost) {
        desktop::closeMenuDropDowns();
    }
    desktop::feedMenuBar(event);
}

} // namespace

namespace platform {

// Mouse and window happenings go to the menu bar all at once, so that it
// follows the mouse without lagging; the game hears of at most one menu
// choice, close request or scale change per call, the rest wait for later
// calls.
WindowEvent pollWindowEvent() {
    const int32_t chosen = desktop::takeMenuChoice();
    if (chosen != 0) {
        lastMenuItem = chosen;
        return WindowEvent::Menu;
    }
    if (closeRequested) {
        closeRequested = false;
        return WindowEvent::Close;
    }
    if (scaleChangeTaken) {
        scaleChangeTaken = false;
        return WindowEvent::ScaleChanged;
    }
    WindowEvent taken = WindowEvent::None;
    SDL_Event event;
    while (taken != WindowEvent::Close && taken != WindowEvent::ScaleChanged &&
           SDL_PollEvent(&event) == 1) {
        noteSpoiling(event);
        desktop::feedMenuBar(event);
        taken = isCloseRequest(event)  ? WindowEvent::Close
                : isScaleChange(event) ? WindowEvent::ScaleChanged
                                       : WindowEvent::Other;
    }
    return taken;
}

int32_t eventMenuItem() {
    return lastMenuItem;
}

// As under a system's modal menu loop, the game stands still while a
// drop-down is open; a close request ends the hold, so that the game hears
// of it.
bool windowHeld() {
    return desktop::menuDropDownOpen() && !closeRequested;
}

} // namespace platform

namespace desktop {

void takeHeldEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        takeHeldEvent(event);
    }
}

} // namespace desktop
