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

#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "platform/window.h"

namespace fake {

// One gamepad slot: connected or empty, buttons by their place, the left
// stick's two axes.
struct Pad {
    bool connected = false;
    std::array<bool, 8> buttons{};
    std::array<int32_t, 2> axes{};
};

struct WindowOpen {
    std::string title;
    platform::WindowStyle style;
};

// A change of the window's size; at a corner of the desktop, or where it is.
struct Resize {
    bool placed;
    int32_t x, y, width, height;

    bool operator==(const Resize&) const = default;
};

// Where it stays: the size alone.
inline Resize keptAt(int32_t width, int32_t height) {
    return {false, 0, 0, width, height};
}
inline Resize placedAt(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {true, x, y, width, height};
}

struct MenuEntry {
    platform::MenuEntryKind kind;
    int32_t number;
    std::string label, shortcut;
    bool checked;
};

struct Message {
    std::string title, text;
    platform::Buttons buttons;
};

constexpr size_t PictureSize = size_t(platform::PictureWidth) * platform::PictureHeight;

struct Event {
    platform::WindowEvent code;
    int32_t item;
};

// A key that goes down or up when the clock reaches a moment, as a player's
// does whenever it pleases, sleeps included.
struct TimedKey {
    uint64_t moment; // on the microsecond clock
    platform::ScanCode code;
    bool down;
};

struct State {
    // Scripted inputs.
    bool graphicsWorks = true;
    int32_t desktopWidth = 1280, desktopHeight = 1024;
    // The usable part: the whole desktop when negative.
    int32_t usableWidth = -1, usableHeight = -1;
    float displayScale = 1.0f;
    platform::FrameSize frame{2, 24};             // a windowed window's
    std::array<bool, platform::ScanCodes> keys{}; // the keys held down now
    bool keyboardFails = false;                   // the next reads fail, leaving every key up
    std::array<Pad, 4> pads{};                    // the gamepads as they are now
    // Reads that fail after each openWindow, until the keyboard is attached
    // to the new window.
    int32_t readsFailingAfterOpen = 0;
    // Reads that fail after each message box, until window 1 has the focus
    // again.
    int32_t readsFailingAfterMessage = 0;
    std::deque<Event> events; // one is taken per pollWindowEvent
    // Returned by showMessage in turn; Ok or No when empty.
    std::deque<platform::Answer> answers;
    bool menuFails = false;
    uint32_t now = 0;         // the millisecond clock
    uint32_t workPerFlip = 0; // milliseconds a flip takes
    // Microseconds the picture's hand-over takes: the frame's own work.
    uint64_t workPerStage = 0;
    std::deque<TimedKey> timedKeys; // in the order of their moments
    // A longer sleep ends after this many milliseconds, as one woken early.
    uint32_t longestSleep = UINT32_MAX;
    bool held = false; // the platform holds the game still (a drop-down)

    // Recorded outputs.
    std::vector<std::string> calls; // every operation's name, in call order
    std::vector<WindowOpen> windows;
    std::vector<Resize> resizes;
    std::vector<bool> topmost;
    std::vector<MenuEntry> menu; // the menu bar shown now
    bool menuAttached = false;
    platform::PictureScale menuScale = platform::OwnSize;
    std::vector<Message> messages;
    int32_t screensOpened = 0;
    std::vector<platform::ScanCode> keysInUse; // as initKeyboard was told them
    std::vector<uint32_t> staged;              // the picture handed over last
    std::vector<uint32_t> shown;               // the picture on the screen
    std::vector<uint32_t> icon;
    int32_t iconWidth = 0, iconHeight = 0;
    std::vector<int32_t> soundsLoaded;
    std::vector<int32_t> soundRates;
    std::vector<int32_t> soundsPlayed;
    std::vector<uint32_t> sleeps;      // millisecond sleeps, their lengths
    std::vector<uint64_t> sleepsUntil; // sleeps to a moment, their moments
    std::vector<uint32_t> flipTimes;   // the millisecond clock after each flip
    std::vector<uint64_t> flipMoments; // the microsecond clock as each flip began
    std::vector<uint64_t> readMoments; // the microsecond clock at each keyboard read

    // The fake's own workings.
    uint64_t fine = 0; // the microsecond clock, whose thousandths `now` shows
    std::array<bool, platform::ScanCodes> snapshot{}; // the keys as the last read saw them
    std::array<Pad, 4> padSnapshot{};                 // the gamepads as the last read saw them
    int32_t lastMenuItem = 0;
    int32_t readsLeftToFail = 0;
};

extern State platform;

// Back to a fresh machine: a large desktop, no keys, no events.
void reset();
// The microsecond clock now, and time passing to a later moment.
uint64_t fineNow();
void advanceTo(uint64_t moment);

// The item's check mark: 1 or 0, -1 when the bar has no such item.
int32_t checkMark(int32_t item);
int32_t count(const std::string& call);

} // namespace fake
