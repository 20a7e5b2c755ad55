#include "platform/keyboard.h"

#include <emscripten/html5.h>

#include <array>
#include <cstring>

#include "browser/backend_internal.h"

namespace platform {

namespace {

struct KeyCode {
    const char* position; // KeyboardEvent.code
    uint8_t code;         // set 1, with 128 added for the extended keys
};

// By position, so that the keys act where they sit whatever the layout:
// the key that reads "KeyY" is the one right of T, on a German keyboard too.
constexpr KeyCode keyCodes[] = {
    {"Escape", 1},
    {"Digit1", 2},
    {"Digit2", 3},
    {"Digit3", 4},
    {"Digit4", 5},
    {"Digit5", 6},
    {"Digit6", 7},
    {"Digit7", 8},
    {"Digit8", 9},
    {"Digit9", 10},
    {"Digit0", 11},
    {"Minus", 12},
    {"Equal", 13},
    {"Backspace", 14},
    {"Tab", 15},
    {"KeyQ", 16},
    {"KeyW", 17},
    {"KeyE", 18},
    {"KeyR", 19},
    {"KeyT", 20},
    {"KeyY", 21},
    {"KeyU", 22},
    {"KeyI", 23},
    {"KeyO", 24},
    {"KeyP", 25},
    {"BracketLeft", 26},
    {"BracketRight", 27},
    {"Enter", 28},
    {"ControlLeft", 29},
    {"KeyA", 30},
    {"KeyS", 31},
    {"KeyD", 32},
    {"KeyF", 33},
    {"KeyG", 34},
    {"KeyH", 35},
    {"KeyJ", 36},
    {"KeyK", 37},
    {"KeyL", 38},
    {"Semicolon", 39},
    {"Quote", 40},
    {"Backquote", 41},
    {"ShiftLeft", 42},
    {"Backslash", 43},
    {"KeyZ", 44},
    {"KeyX", 45},
    {"KeyC", 46},
    {"KeyV", 47},
    {"KeyB", 48},
    {"KeyN", 49},
    {"KeyM", 50},
    {"Comma", 51},
    {"Period", 52},
    {"Slash", 53},
    {"ShiftRight", 54},
    {"NumpadMultiply", 55},
    {"AltLeft", 56},
    {"Space", 57},
    {"CapsLock", 58},
    {"F1", 59},
    {"F2", 60},
    {"F3", 61},
    {"F4", 62},
    {"F5", 63},
    {"F6", 64},
    {"F7", 65},
    {"F8", 66},
    {"F9", 67},
    {"F10", 68},
    {"NumLock", 69},
    {"ScrollLock", 70},
    {"Numpad7", 71},
    {"Numpad8", 72},
    {"Numpad9", 73},
    {"NumpadSubtract", 74},
    {"Numpad4", 75},
    {"Numpad5", 76},
    {"Numpad6", 77},
    {"NumpadAdd", 78},
    {"Numpad1", 79},
    {"Numpad2", 80},
    {"Numpad3", 81},
    {"Numpad0", 82},
    {"NumpadDecimal", 83},
    {"IntlBackslash", 86},
    {"F11", 87},
    {"F12", 88},
    {"NumpadEnter", 128 + 28},
    {"ControlRight", 128 + 29},
    {"NumpadDivide", 128 + 53},
    {"PrintScreen", 128 + 55},
    {"AltRight", 128 + 56},
    {"Pause", 128 + 69},
    {"Home", 128 + 71},
    {"ArrowUp", 128 + 72},
    {"PageUp", 128 + 73},
    {"ArrowLeft", 128 + 75},
    {"ArrowRight", 128 + 77},
    {"End", 128 + 79},
    {"ArrowDown", 128 + 80},
    {"PageDown", 128 + 81},
    {"Insert", 128 + 82},
    {"Delete", 128 + 83},
    {"MetaLeft", 128 + 91},
    {"MetaRight", 128 + 92},
    {"ContextMenu", 128 + 93},
};

// The keys the game acts on. The browser must not act on them too: the
// arrows and Space would scroll the page, left Alt with F would open the
// browser's own menu, a lone Alt its menu bar.
constexpr uint8_t gameKeys[] = {56, 33, 48, 16, 128 + 80, 128 + 75, 128 + 77, 128 + 72,
                                21, 44, 45, 57, 31,       28,       25,       50};

// The keys held now, as the key events left them, and as the last reading
// saw them.
std::array<bool, 256> held{};
std::array<bool, 256> snapshot{};
bool focused = true;

int32_t scanCodeOf(const char* position) {
    for (const KeyCode& key : keyCodes) {
        if (std::strcmp(key.position, position) == 0) {
            return key.code;
        }
    }
    return -1;
}

bool isGameKey(int32_t code) {
    for (uint8_t key : gameKeys) {
        if (key == code) {
            return true;
        }
    }
    return false;
}

// With Ctrl or the system key held, the press is the browser's: reloading,
// closing a tab and the like keep working.
EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const int32_t code = scanCodeOf(event->code);
    if (code < 0) {
        return EM_FALSE;
    }
    held[size_t(code)] = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    return isGameKey(code) && !event->ctrlKey && !event->metaKey ? EM_TRUE : EM_FALSE;
}

// Keys released while the page has no focus send no release to it.
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    focused = false;
    held.fill(false);
    return EM_FALSE;
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void*) {
    focused = true;
    return EM_FALSE;
}

} // namespace

void initKeyboard() {
    held.fill(false);
    snapshot.fill(false);
    const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(page, nullptr, EM_FALSE, onKey);
    emscripten_set_keyup_callback(page, nullptr, EM_FALSE, onKey);
    emscripten_set_blur_callback(page, nullptr, EM_FALSE, onBlur);
    emscripten_set_focus_callback(page, nullptr, EM_FALSE, onFocus);
}

bool readKeyboard() {
    if (!focused) {
        snapshot.fill(false);
        return false;
    }
    snapshot = held;
    addTouchHeldKeys(snapshot);
    return true;
}

int32_t keyDown(int32_t code) {
    return code >= 0 && code < int32_t(snapshot.size()) && snapshot[size_t(code)] ? 1 : 0;
}

// After a message box: its keys went to the box, their releases too.
void forgetHeldKeys() {
    held.fill(false);
}

bool pageHasFocus() {
    return focused;
}

} // namespace platform
