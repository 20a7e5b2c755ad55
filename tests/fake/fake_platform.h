// A recording stand-in for the window, menu, keyboard, desktop, clock, sound
// and flip operations, so that the shell and the presentation run in tests
// with no window and no sound device. Tests script its inputs and read what
// it recorded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace fake {

// One gamepad slot: connected or empty, buttons by their place, the left
// stick's two axes.
struct Pad {
    bool connected = false;
    std::array<bool, 8> buttons{};
    std::array<int32_t, 2> axes{};
};

struct WindowOpen {
    int32_t number, x, y, innerWidth, innerHeight;
    std::string title;
    int32_t style;
};

struct MenuEntry {
    int32_t kind; // MenuTitle, MenuItem or MenuSeparator
    int32_t number;
    std::string text;
    int32_t checked;
};
constexpr int32_t MenuTitle = 0;
constexpr int32_t MenuItem = 1;
constexpr int32_t MenuSeparator = 2;

struct Message {
    std::string title, text;
    int32_t buttons;
};

struct Screen {
    void* handle;
    int32_t x, y, width, height, autoStretch, rightOffset, bottomOffset;
};

constexpr size_t PictureSize = 640 * 480;

struct Event {
    int32_t code;
    int32_t item;
};

struct State {
    // Scripted inputs.
    bool graphicsWorks = true;
    int32_t desktopWidth = 1280, desktopHeight = 1024;
    std::array<bool, 256> keys{}; // the keys held down now
    bool keyboardFails = false;   // the next reads fail, leaving every key up
    std::array<Pad, 4> pads{};    // the gamepads as they are now
    // Reads that fail after each openWindow, until the keyboard is attached
    // to the new window.
    int32_t readsFailingAfterOpen = 0;
    // Reads that fail after each message box, until window 1 has the focus
    // again.
    int32_t readsFailingAfterMessage = 0;
    std::deque<Event> events;    // one is taken per pollWindowEvent
    std::deque<int32_t> answers; // returned by showMessage in turn; AnswerOk when empty
    bool menuFails = false;
    uint32_t now = 0;         // the millisecond clock
    uint32_t workPerFlip = 0; // milliseconds a flip takes
    // A longer sleep ends after this many milliseconds, as one woken early.
    uint32_t longestSleep = UINT32_MAX;
    int32_t held = 0; // the platform holds the game still (a drop-down)

    // Recorded outputs.
    std::vector<std::string> calls; // every operation's name, in call order
    std::vector<WindowOpen> windows;
    std::vector<std::array<int32_t, 5>> resizes;
    std::vector<int32_t> topmost;
    std::vector<MenuEntry> menu; // the menu bar shown now
    bool menuAttached = false;
    std::vector<Message> messages;
    std::vector<Screen> screens;
    std::vector<uint32_t> staged; // the picture handed over last
    std::vector<uint32_t> shown;  // the picture on the screen
    std::vector<uint32_t> icon;
    int32_t iconWidth = 0, iconHeight = 0;
    std::vector<int32_t> soundsLoaded;
    std::vector<int32_t> soundRates;
    std::vector<int32_t> soundsPlayed;
    std::vector<uint32_t> sleeps;
    std::vector<uint32_t> flipTimes;

    // The fake's own workings.
    std::array<bool, 256> snapshot{}; // the keys as the last read saw them
    std::array<Pad, 4> padSnapshot{}; // the gamepads as the last read saw them
    int32_t lastMenuItem = 0;
    int32_t windowSerial = 0;
    int32_t readsLeftToFail = 0;
};

extern State platform;

// Back to a fresh machine: a large desktop, no keys, no events.
void reset();

int32_t checkMark(int32_t item);
int32_t count(const std::string& call);

} // namespace fake
