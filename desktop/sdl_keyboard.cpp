#include "platform/keyboard.h"

#include <array>

#include <SDL.h>

#include "desktop/keyboard_part.h"
#include "desktop/window_part.h"
#if GLINTFALL_X_HELD_KEYS
#include "desktop/held_keys.h"
#endif

namespace platform {

namespace {

struct KeyCode {
    SDL_Scancode position;
    ScanCode code;
};

// By position, so that the keys act where they sit whatever the layout.
constexpr KeyCode KeyCodes[] = {
    {SDL_SCANCODE_ESCAPE, ScanCode::Escape},
    {SDL_SCANCODE_1, ScanCode::Digit1},
    {SDL_SCANCODE_2, ScanCode::Digit2},
    {SDL_SCANCODE_3, ScanCode::Digit3},
    {SDL_SCANCODE_4, ScanCode::Digit4},
    {SDL_SCANCODE_5, ScanCode::Digit5},
    {SDL_SCANCODE_6, ScanCode::Digit6},
    {SDL_SCANCODE_7, ScanCode::Digit7},
    {SDL_SCANCODE_8, ScanCode::Digit8},
    {SDL_SCANCODE_9, ScanCode::Digit9},
    {SDL_SCANCODE_0, ScanCode::Digit0},
    {SDL_SCANCODE_MINUS, ScanCode::Minus},
    {SDL_SCANCODE_EQUALS, ScanCode::Equals},
    {SDL_SCANCODE_BACKSPACE, ScanCode::Backspace},
    {SDL_SCANCODE_TAB, ScanCode::Tab},
    {SDL_SCANCODE_Q, ScanCode::Q},
    {SDL_SCANCODE_W, ScanCode::W},
    {SDL_SCANCODE_E, ScanCode::E},
    {SDL_SCANCODE_R, ScanCode::R},
    {SDL_SCANCODE_T, ScanCode::T},
    {SDL_SCANCODE_Y, ScanCode::Y},
    {SDL_SCANCODE_U, ScanCode::U},
    {SDL_SCANCODE_I, ScanCode::I},
    {SDL_SCANCODE_O, ScanCode::O},
    {SDL_SCANCODE_P, ScanCode::P},
    {SDL_SCANCODE_LEFTBRACKET, ScanCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, ScanCode::RightBracket},
    {SDL_SCANCODE_RETURN, ScanCode::Return},
    {SDL_SCANCODE_LCTRL, ScanCode::LeftCtrl},
    {SDL_SCANCODE_A, ScanCode::A},
    {SDL_SCANCODE_S, ScanCode::S},
    {SDL_SCANCODE_D, ScanCode::D},
    {SDL_SCANCODE_F, ScanCode::F},
    {SDL_SCANCODE_G, ScanCode::G},
    {SDL_SCANCODE_H, ScanCode::H},
    {SDL_SCANCODE_J, ScanCode::J},
    {SDL_SCANCODE_K, ScanCode::K},
    {SDL_SCANCODE_L, ScanCode::L},
    {SDL_SCANCODE_SEMICOLON, ScanCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, ScanCode::Apostrophe},
    {SDL_SCANCODE_GRAVE, ScanCode::Grave},
    {SDL_SCANCODE_LSHIFT, ScanCode::LeftShift},
    {SDL_SCANCODE_BACKSLASH, ScanCode::Backslash},
    {SDL_SCANCODE_NONUSHASH, ScanCode::Backslash},
    {SDL_SCANCODE_Z, ScanCode::Z},
    {SDL_SCANCODE_X, ScanCode::X},
    {SDL_SCANCODE_C, ScanCode::C},
    {SDL_SCANCODE_V, ScanCode::V},
    {SDL_SCANCODE_B, ScanCode::B},
    {SDL_SCANCODE_N, ScanCode::N},
    {SDL_SCANCODE_M, ScanCode::M},
    {SDL_SCANCODE_COMMA, ScanCode::Comma},
    {SDL_SCANCODE_PERIOD, ScanCode::Period},
    {SDL_SCANCODE_SLASH, ScanCode::Slash},
    {SDL_SCANCODE_RSHIFT, ScanCode::RightShift},
    {SDL_SCANCODE_KP_MULTIPLY, ScanCode::PadMultiply},
    {SDL_SCANCODE_LALT, ScanCode::LeftAlt},
    {SDL_SCANCODE_SPACE, ScanCode::Space},
    {SDL_SCANCODE_CAPSLOCK, ScanCode::CapsLock},
    {SDL_SCANCODE_F1, ScanCode::F1},
    {SDL_SCANCODE_F2, ScanCode::F2},
    {SDL_SCANCODE_F3, ScanCode::F3},
    {SDL_SCANCODE_F4, ScanCode::F4},
    {SDL_SCANCODE_F5, ScanCode::F5},
    {SDL_SCANCODE_F6, ScanCode::F6},
    {SDL_SCANCODE_F7, ScanCode::F7},
    {SDL_SCANCODE_F8, ScanCode::F8},
    {SDL_SCANCODE_F9, ScanCode::F9},
    {SDL_SCANCODE_F10, ScanCode::F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, ScanCode::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, ScanCode::ScrollLock},
    {SDL_SCANCODE_KP_7, ScanCode::Pad7},
    {SDL_SCANCODE_KP_8, ScanCode::Pad8},
    {SDL_SCANCODE_KP_9, ScanCode::Pad9},
    {SDL_SCANCODE_KP_MINUS, ScanCode::PadMinus},
    {SDL_SCANCODE_KP_4, ScanCode::Pad4},
    {SDL_SCANCODE_KP_5, ScanCode::Pad5},
    {SDL_SCANCODE_KP_6, ScanCode::Pad6},
    {SDL_SCANCODE_KP_PLUS, ScanCode::PadPlus},
    {SDL_SCANCODE_KP_1, ScanCode::Pad1},
    {SDL_SCANCODE_KP_2, ScanCode::Pad2},
    {SDL_SCANCODE_KP_3, ScanCode::Pad3},
    {SDL_SCANCODE_KP_0, ScanCode::Pad0},
    {SDL_SCANCODE_KP_PERIOD, ScanCode::PadPeriod},
    {SDL_SCANCODE_NONUSBACKSLASH, ScanCode::NonUsBackslash},
    {SDL_SCANCODE_F11, ScanCode::F11},
    {SDL_SCANCODE_F12, ScanCode::F12},
    {SDL_SCANCODE_KP_ENTER, ScanCode::PadEnter},
    {SDL_SCANCODE_RCTRL, ScanCode::RightCtrl},
    {SDL_SCANCODE_KP_DIVIDE, ScanCode::PadDivide},
    {SDL_SCANCODE_PRINTSCREEN, ScanCode::PrintScreen},
    {SDL_SCANCODE_RALT, ScanCode::RightAlt},
    {SDL_SCANCODE_PAUSE, ScanCode::Pause},
    {SDL_SCANCODE_HOME, ScanCode::Home},
    {SDL_SCANCODE_UP, ScanCode::Up},
    {SDL_SCANCODE_PAGEUP, ScanCode::PageUp},
    {SDL_SCANCODE_LEFT, ScanCode::Left},
    {SDL_SCANCODE_RIGHT, ScanCode::Right},
    {SDL_SCANCODE_END, ScanCode::End},
    {SDL_SCANCODE_DOWN, ScanCode::Down},
    {SDL_SCANCODE_PAGEDOWN, ScanCode::PageDown},
    {SDL_SCANCODE_INSERT, ScanCode::Insert},
    {SDL_SCANCODE_DELETE, ScanCode::Delete},
    {SDL_SCANCODE_LGUI, ScanCode::LeftSystem},
    {SDL_SCANCODE_RGUI, ScanCode::RightSystem},
    {SDL_SCANCODE_APPLICATION, ScanCode::Application},
};

std::array<bool, ScanCodes> snapshot{};
// Keys that went down since the last reading, by SDL's position. SDL's key
// state says only how a key stands at the reading: a press let go again
// before it (a quick tap on a slow frame, or a press and release that
// arrive together) would never be seen.
std::array<bool, SDL_NUM_SCANCODES> pressedSinceReading{};
// Keys that read up until they are seen up once: those of a box.
std::array<bool, SDL_NUM_SCANCODES> upUntilLetGo{};

// Sees each event as SDL queues it, before anyone takes it from the queue. A
// key let go and pressed again between two readings is a new press, also
// for a key of a box.
int notePress(void*, SDL_Event* event) {
    const bool key = event->type == SDL_KEYDOWN || event->type == SDL_KEYUP;
    if (!key || event->key.keysym.scancode >= SDL_NUM_SCANCODES) {
        return 1;
    }
    const auto position = size_t(event->key.keysym.scancode);
    if (event->type == SDL_KEYUP) {
        upUntilLetGo[position] = false;
    } else if (!upUntilLetGo[position]) {
        pressedSinceReading[position] = true;
    }
    return 1;
}

} // namespace

// SDL hands no key to anyone else while the window has the focus.
void initKeyboard(std::span<const ScanCode>) {
    snapshot.fill(false);
    pressedSinceReading.fill(false);
    upUntilLetGo.fill(false);
    SDL_DelEventWatch(notePress, nullptr);
    SDL_AddEventWatch(notePress, nullptr);
}

// Pumping brings SDL's key states up to date; the events themselves stay
// queued for pollWindowEvent. A key reads down while it is held, and once
// after a press that was let go since the last reading. A window without the
// focus reads nothing.
bool readKeyboard() {
    snapshot.fill(false);
    SDL_PumpEvents();
    const std::array<bool, SDL_NUM_SCANCODES> pressed = pressedSinceReading;
    pressedSinceReading.fill(false);
    SDL_Window* window = desktop::gameWindow();
    if (window == nullptr || SDL_GetKeyboardFocus() != window) {
#if GLINTFALL_X_HELD_KEYS
        desktop::loseHeldKeys();
#endif
        return false;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state == nullptr) {
        return false;
    }
    for (const KeyCode& key : KeyCodes) {
        const bool down = key.position < count && state[key.position] != 0;
        if (upUntilLetGo[key.position] && !down) {
            upUntilLetGo[key.position] = false;
        }
        if ((down || pressed[key.position]) && !upUntilLetGo[key.position]) {
            snapshot[size_t(key.code)] = true;
        }
    }
#if GLINTFALL_X_HELD_KEYS
    desktop::addHeldKeys(snapshot, window);
#endif
    return true;
}

bool keyDown(ScanCode code) {
    return snapshot[size_t(code)];
}

} // namespace platform

namespace desktop {

void keepKeysUpUntilLetGo() {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (size_t position = 0; position < platform::upUntilLetGo.size(); position++) {
        platform::upUntilLetGo[position] =
            state != nullptr && int(position) < count && state[position] != 0;
    }
    platform::pressedSinceReading.fill(false);
}

} // namespace desktop
