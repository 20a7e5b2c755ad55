#include <cstdint>

#include "browser/backend_internal.h"
#include "platform/window.h"

extern "C" {
void glintfall_alert(const char* title, const char* text);
int32_t glintfall_confirm(const char* title, const char* text);
}

namespace platform {

// The page's own dialogs are modal: the script waits for the answer.
Answer showMessage(const char* title, const char* text, Buttons buttons) {
    Answer answer = Answer::Ok;
    if (buttons == Buttons::YesNo) {
        answer = glintfall_confirm(title, text) != 0 ? Answer::Yes : Answer::No;
    } else {
        glintfall_alert(title, text);
    }
    forgetHeldKeys();
    return answer;
}

} // namespace platform
