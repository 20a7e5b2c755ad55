#include <SDL.h>

#include "platform/shell_internal.h"
#include "platform/window.h"

namespace platform {

bool closeRequested = false;
static int32_t lastMenuItem = 0;

// SDL_QUIT also stands for the terminal's interrupt and termination signals,
// which SDL turns into it: they end the game the same orderly way.
static bool isCloseRequest(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return true;
    }
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
           window != nullptr && event.window.windowID == SDL_GetWindowID(window);
}

// Mouse and window happenings go to the menu bar all at once, so that it
// follows the mouse without lagging; the game hears of at most one menu
// choice or close request per call, the rest wait for later calls.
int32_t pollWindowEvent() {
    if (chosenMenuItem != 0) {
        lastMenuItem = chosenMenuItem;
        chosenMenuItem = 0;
        return EventMenu;
    }
    if (closeRequested) {
        closeRequested = false;
        return EventClose;
    }
    int32_t code = EventNone;
    SDL_Event event;
    while (code != EventClose && SDL_PollEvent(&event) == 1) {
        feedMenu(event);
        code = isCloseRequest(event) ? EventClose : EventOther;
    }
    return code;
}

int32_t eventMenuItem() {
    return lastMenuItem;
}

// While a drop-down is open the game stands still; Escape and the loss of
// the focus close the drop-down, as a system menu would.
void takeMenuLoopEvent(const SDL_Event& event) {
    if (isCloseRequest(event)) {
        closeRequested = true;
        return;
    }
    const bool escape =
        event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
    const bool focusLost =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    if (escape || focusLost) {
        closeMenuDropDowns();
    }
    feedMenu(event);
}

} // namespace platform
