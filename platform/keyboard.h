// The keyboard as a state of key positions, named by their set-1 scan code
// (128 added for the extended keys): positions, not characters, so a key
// acts where it sits whatever the layout.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// By the US labels of the positions.
enum class ScanCode : uint8_t {
    Escape = 1,
    Digit1 = 2,
    Digit2 = 3,
    Digit3 = 4,
    Digit4 = 5,
    Digit5 = 6,
    Digit6 = 7,
    Digit7 = 8,
    Digit8 = 9,
    Digit9 = 10,
    Digit0 = 11,
    Minus = 12,
    Equals = 13,
    Backspace = 14,
    Tab = 15,
    Q = 16,
    W = 17,
    E = 18,
    R = 19,
    T = 20,
    Y = 21,
    U = 22,
    I = 23,
    O = 24,
    P = 25,
    LeftBracket = 26,
    RightBracket = 27,
    Return = 28,
    LeftCtrl = 29,
    A = 30,
    S = 31,
    D = 32,
    F = 33,
    G = 34,
    H = 35,
    J = 36,
    K = 37,
    L = 38,
    Semicolon = 39,
    Apostrophe = 40,
    Grave = 41,
    LeftShift = 42,
    Backslash = 43,
    Z = 44,
    X = 45,
    C = 46,
    V = 47,
    B = 48,
    N = 49,
    M = 50,
    Comma = 51,
    Period = 52,
    Slash = 53,
    RightShift = 54,
    PadMultiply = 55,
    LeftAlt = 56,
    Space = 57,
    CapsLock = 58,
    F1 = 59,
    F2 = 60,
    F3 = 61,
    F4 = 62,
    F5 = 63,
    F6 = 64,
    F7 = 65,
    F8 = 66,
    F9 = 67,
    F10 = 68,
    NumLock = 69,
    ScrollLock = 70,
    Pad7 = 71,
    Pad8 = 72,
    Pad9 = 73,
    PadMinus = 74,
    Pad4 = 75,
    Pad5 = 76,
    Pad6 = 77,
    PadPlus = 78,
    Pad1 = 79,
    Pad2 = 80,
    Pad3 = 81,
    Pad0 = 82,
    PadPeriod = 83,
    NonUsBackslash = 86,
    F11 = 87,
    F12 = 88,
    PadEnter = 128 + 28,
    RightCtrl = 128 + 29,
    PadDivide = 128 + 53,
    PrintScreen = 128 + 55,
    RightAlt = 128 + 56,
    Pause = 128 + 69,
    Home = 128 + 71,
    Up = 128 + 72,
    PageUp = 128 + 73,
    Left = 128 + 75,
    Right = 128 + 77,
    End = 128 + 79,
    Down = 128 + 80,
    PageDown = 128 + 81,
    Insert = 128 + 82,
    Delete = 128 + 83,
    LeftSystem = 128 + 91,
    RightSystem = 128 + 92,
    Application = 128 + 93,
};

constexpr int32_t ScanCodes = 256;

// keysInUse: the keys the game acts on. A platform that shares its keys
// with others (a page in a browser) keeps these to the game.
void initKeyboard(std::span<const ScanCode> keysInUse);
// One snapshot; fails, leaving every key up, while the window lacks the
// focus.
bool readKeyboard();
// Whether the key was down in the last snapshot.
bool keyDown(ScanCode code);

} // namespace platform
