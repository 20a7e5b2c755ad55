#include "platform/keyboard.h"

#include <emscripten/html5.h>

#include <array>
#include <cstring>

#include "browser/backend_internal.h"

namespace platform {

namespace {

struct KeyCode {
    const char* position; // KeyboardEvent.code
    ScanCode code;
};

// By position, so that the keys act where they sit whatever the layout:
// the key that reads "KeyY" is the one right of T, on a German keyboard too.
constexpr KeyCode KeyCodes[] = {
    {"Escape", ScanCode::Escape},
    {"Digit1", ScanCode::Digit1},
    {"Digit2", ScanCode::Digit2},
    {"Digit3", ScanCode::Digit3},
    {"Digit4", ScanCode::Digit4},
    {"Digit5", ScanCode::Digit5},
    {"Digit6", ScanCode::Digit6},
    {"Digit7", ScanCode::Digit7},
    {"Digit8", ScanCode::Digit8},
    {"Digit9", ScanCode::Digit9},
    {"Digit0", ScanCode::Digit0},
    {"Minus", ScanCode::Minus},
    {"Equal", ScanCode::Equals},
    {"Backspace", ScanCode::Backspace},
    {"Tab", ScanCode::Tab},
    {"KeyQ", ScanCode::Q},
    {"KeyW", ScanCode::W},
    {"KeyE", ScanCode::E},
    {"KeyR", ScanCode::R},
    {"KeyT", ScanCode::T},
    {"KeyY", ScanCode::Y},
    {"KeyU", ScanCode::U},
    {"KeyI", ScanCode::I},
    {"KeyO", ScanCode::O},
    {"KeyP", ScanCode::P},
    {"BracketLeft", ScanCode::LeftBracket},
    {"BracketRight", ScanCode::RightBracket},
    {"Enter", ScanCode::Return},
    {"ControlLeft", ScanCode::LeftCtrl},
    {"KeyA", ScanCode::A},
    {"KeyS", ScanCode::S},
    {"KeyD", ScanCode::D},
    {"KeyF", ScanCode::F},
    {"KeyG", ScanCode::G},
    {"KeyH", ScanCode::H},
    {"KeyJ", ScanCode::J},
    {"KeyK", ScanCode::K},
    {"KeyL", ScanCode::L},
    {"Semicolon", ScanCode::Semicolon},
    {"Quote", ScanCode::Apostrophe},
    {"Backquote", ScanCode::Grave},
    {"ShiftLeft", ScanCode::LeftShift},
    {"Backslash", ScanCode::Backslash},
    {"KeyZ", ScanCode::Z},
    {"KeyX", ScanCode::X},
    {"KeyC", ScanCode::C},
    {"KeyV", ScanCode::V},
    {"KeyB", ScanCode::B},
    {"KeyN", ScanCode::N},
    {"KeyM", ScanCode::M},
    {"Comma", ScanCode::Comma},
    {"Period", ScanCode::Period},
    {"Slash", ScanCode::Slash},
    {"ShiftRight", ScanCode::RightShift},
    {"NumpadMultiply", ScanCode::PadMultiply},
    {"AltLeft", ScanCode::LeftAlt},
    {"Space", ScanCode::Space},
    {"CapsLock", ScanCode::CapsLock},
    {"F1", ScanCode::F1},
    {"F2", ScanCode::F2},
    {"F3", ScanCode::F3},
    {"F4", ScanCode::F4},
    {"F5", ScanCode::F5},
    {"F6", ScanCode::F6},
    {"F7", ScanCode::F7},
    {"F8", ScanCode::F8},
    {"F9", ScanCode::F9},
    {"F10", ScanCode::F10},
    {"NumLock", ScanCode::NumLock},
    {"ScrollLock", ScanCode::ScrollLock},
    {"Numpad7", ScanCode::Pad7},
    {"Numpad8", ScanCode::Pad8},
    {"Numpad9", ScanCode::Pad9},
    {"NumpadSubtract", ScanCode::PadMinus},
    {"Numpad4", ScanCode::Pad4},
    {"Numpad5", ScanCode::Pad5},
    {"Numpad6", ScanCode::Pad6},
    {"NumpadAdd", ScanCode::PadPlus},
    {"Numpad1", ScanCode::Pad1},
    {"Numpad2", ScanCode::Pad2},
    {"Numpad3", ScanCode::Pad3},
    {"Numpad0", ScanCode::Pad0},
    {"NumpadDecimal", ScanCode::PadPeriod},
    {"IntlBackslash", ScanCode::NonUsBackslash},
    {"F11", ScanCode::F11},
    {"F12", ScanCode::F12},
    {"NumpadEnter", ScanCode::PadEnter},
    {"ControlRight", ScanCode::RightCtrl},
    {"NumpadDivide", ScanCode::PadDivide},
    {"PrintScreen", ScanCode::PrintScreen},
    {"AltRight", ScanCode::RightAlt},
    {"Pause", ScanCode::Pause},
    {"Home", ScanCode::Home},
    {"ArrowUp", ScanCode::Up},
    {"PageUp", ScanCode::PageUp},
    {"ArrowLeft", ScanCode::Left},
    {"ArrowRight", ScanCode::Right},
    {"End", ScanCode::End},
    {"ArrowDown", ScanCode::Down},
    {"PageDown", ScanCode::PageDown},
    {"Insert", ScanCode::Insert},
    {"Delete", ScanCode::Delete},
    {"MetaLeft", ScanCode::LeftSystem},
    {"MetaRight", ScanCode::RightSystem},
    {"ContextMenu", ScanCode::Application},
};

// The keys the game acts on, as it named them at the start. The browser
// must not act on them too: the arrows and Space would scroll the page, left
// Alt with F would open the browser's own menu, a lone Alt its menu bar.
std::array<bool, ScanCodes> gameKeys{};

// The keys held now, as the key events left them; those pressed since the
// last reading, so that a press let go before it still counts once; and the
// keys as the last reading saw them.
std::array<bool, ScanCodes> held{};
std::array<bool, ScanCodes> pressedSinceReading{};
std::array<bool, ScanCodes> snapshot{};
bool focused = true;

const KeyCode* keyAt(const char* position) {
    for (const KeyCode& key : KeyCodes) {
        if (std::strcmp(key.position, position) == 0) {
            return &key;
        }
    }
    return nullptr;
}

// With Ctrl or the system key held, the press is the browser's: reloading,
// closing a tab and the like keep working.
EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const KeyCode* key = keyAt(event->code);
    if (key == nullptr) {
        return EM_FALSE;
    }
    const size_t code = size_t(key->code);
    held[code] = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    pressedSinceReading[code] = pressedSinceReading[code] || held[code];
    return gameKeys[code] && !event->ctrlKey && !event->metaKey ? EM_TRUE : EM_FALSE;
}

// Keys released while the page has no focus send no release to it.
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    focused = false;
    held.fill(false);
    pressedSinceReading.fill(false);
    return EM_FALSE;
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void*) {
    focused = true;
    return EM_FALSE;
}

} // namespace

void initKeyboard(std::span<const ScanCode> keysInUse) {
    gameKeys.fill(false);
    for (ScanCode key : keysInUse) {
        gameKeys[size_t(key)] = true;
    }
    held.fill(false);
    pressedSinceReading.fill(false);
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
    for (size_t code = 0; code < snapshot.size(); code++) {
        snapshot[code] = held[code] || pressedSinceReading[code];
    }
    pressedSinceReading.fill(false);
    addTouchHeldKeys(snapshot);
    return true;
}

bool keyDown(ScanCode code) {
    return snapshot[size_t(code)];
}

// After a message box: its keys went to the box, their releases too.
void forgetHeldKeys() {
    held.fill(false);
    pressedSinceReading.fill(false);
}

bool pageHasFocus() {
    return focused;
}

} // namespace platform
