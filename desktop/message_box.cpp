#include <cstdio>

#include <SDL.h>

#include "desktop/screen_part.h"
#include "desktop/window_part.h"
#include "desktop/window_question.h"
#include "platform/window.h"

namespace platform {

// Each button's id is the answer it gives.
static const SDL_MessageBoxButtonData okButtons[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
     int(Answer::Ok), "OK"},
};

static const SDL_MessageBoxButtonData yesNoButtons[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(Answer::Yes), "Yes"},
    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(Answer::No), "No"},
};

// Modal over window 1 when it exists, standing alone before it does. Where
// the platform's box cannot be shown, the game asks in its own window; a
// question before there is one (the errors at start-up) goes to standard
// error. A box closed by its frame, or one that could not be shown at all,
// answers as Escape would, so that nothing is confirmed unseen.
Answer showMessage(const char* title, const char* text, Buttons buttons) {
    const bool yesNo = buttons == Buttons::YesNo;
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = desktop::gameWindow();
    box.title = title;
    box.message = text;
    box.numbuttons = yesNo ? 2 : 1;
    box.buttons = yesNo ? yesNoButtons : okButtons;
    int answer = -1;
    Answer given = Answer::Ok;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        if (desktop::askInWindow(title, text, buttons, given)) {
            return given;
        }
        std::fprintf(stderr, "%s: %s\n", title, text);
    }
    // The box stood over the window, and the focus comes back from it.
    desktop::spoilScreen();
    if (answer < 0) {
        return yesNo ? Answer::No : Answer::Ok;
    }
    return Answer(answer);
}

} // namespace platform
