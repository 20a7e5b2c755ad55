#include "tests/fake/fake_platform.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace fake {

State platform;

void reset() {
    platform = State{};
}

static MenuEntry* menuItem(int32_t item) {
    for (MenuEntry& e : platform.menu) {
        if (e.kind == MenuItem && e.number == item) {
            return &e;
        }
    }
    return nullptr;
}

int32_t checkMark(int32_t item) {
    const MenuEntry* entry = menuItem(item);
    return entry != nullptr ? entry->checked : -1;
}

int32_t count(const std::string& call) {
    return static_cast<int32_t>(std::count(platform.calls.begin(), platform.calls.end(), call));
}

static void record(const char* name) {
    platform.calls.emplace_back(name);
}

} // namespace fake

namespace platform {

using fake::record;

bool initGraphics() {
    record("initGraphics");
    return fake::platform.graphicsWorks;
}

void openWindow(int32_t number, int32_t x, int32_t y, int32_t innerWidth, int32_t innerHeight,
                const char* title, int32_t style) {
    record("openWindow");
    fake::platform.windows.push_back({number, x, y, innerWidth, innerHeight, title, style});
    fake::platform.menu.clear();
    fake::platform.menuAttached = false;
    fake::platform.windowSerial += 1;
    fake::platform.snapshot.fill(false);
    fake::platform.readsLeftToFail = fake::platform.readsFailingAfterOpen;
}

WindowHandle windowHandle(int32_t) {
    return reinterpret_cast<WindowHandle>(static_cast<intptr_t>(fake::platform.windowSerial));
}

void resizeWindow(int32_t number, int32_t x, int32_t y, int32_t width, int32_t height) {
    record("resizeWindow");
    fake::platform.resizes.push_back({number, x, y, width, height});
}

void setWindowTopmost(int32_t number, int32_t on) {
    record("setWindowTopmost");
    fake::platform.topmost.push_back(number * 10 + on);
}

int32_t pollWindowEvent() {
    if (fake::platform.events.empty()) {
        return EventNone;
    }
    fake::Event e = fake::platform.events.front();
    fake::platform.events.pop_front();
    if (e.code == EventMenu) {
        fake::platform.lastMenuItem = e.item;
    }
    return e.code;
}

int32_t eventMenuItem() {
    return fake::platform.lastMenuItem;
}

int32_t showMessage(const char* title, const char* text, int32_t buttons) {
    record("showMessage");
    fake::platform.messages.push_back({title, text, buttons});
    fake::platform.readsLeftToFail = fake::platform.readsFailingAfterMessage;
    if (fake::platform.answers.empty()) {
        return buttons == ButtonsYesNo ? AnswerNo : AnswerOk;
    }
    int32_t answer = fake::platform.answers.front();
    fake::platform.answers.pop_front();
    return answer;
}

void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height) {
    record("setWindowIcon");
    fake::platform.icon.assign(pixels, pixels + int64_t{width} * height);
    fake::platform.iconWidth = width;
    fake::platform.iconHeight = height;
}

int32_t windowHeld() {
    return fake::platform.held;
}

void releasePlatform() {
    record("releasePlatform");
}

bool createMenu(int32_t, WindowHandle) {
    record("createMenu");
    fake::platform.menu.clear();
    fake::platform.menuAttached = !fake::platform.menuFails;
    return fake::platform.menuAttached;
}

void addMenuTitle(const char* text) {
    fake::platform.menu.push_back({fake::MenuTitle, 0, text, 0});
}

void addMenuItem(int32_t number, const char* text) {
    fake::platform.menu.push_back({fake::MenuItem, number, text, 0});
}

void addMenuSeparator() {
    fake::platform.menu.push_back({fake::MenuSeparator, 0, "", 0});
}

void setMenuCheckMark(int32_t, int32_t item, int32_t on) {
    record("setMenuCheckMark");
    fake::MenuEntry* entry = fake::menuItem(item);
    if (fake::platform.menuAttached && entry != nullptr) {
        entry->checked = on;
    }
}

int32_t menuBarHeight() {
    return 19;
}

void initKeyboard() {
    record("initKeyboard");
}

bool readKeyboard() {
    if (fake::platform.keyboardFails || fake::platform.readsLeftToFail > 0) {
        if (fake::platform.readsLeftToFail > 0) {
            fake::platform.readsLeftToFail -= 1;
        }
        fake::platform.snapshot.fill(false);
        return false;
    }
    fake::platform.snapshot = fake::platform.keys;
    return true;
}

int32_t keyDown(int32_t code) {
    if (code < 0 || code > 255) {
        return 0;
    }
    return fake::platform.snapshot[code] ? 1 : 0;
}

void examineDesktops() {
    record("examineDesktops");
}
int32_t desktopWidth(int32_t) {
    return fake::platform.desktopWidth;
}
int32_t desktopHeight(int32_t) {
    return fake::platform.desktopHeight;
}

uint32_t clockMilliseconds() {
    return fake::platform.now;
}

void sleepMilliseconds(uint32_t ms) {
    fake::platform.sleeps.push_back(ms);
    fake::platform.now += std::min(ms, fake::platform.longestSleep);
}

void openScreenInWindow(WindowHandle handle, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t autoStretch, int32_t rightOffset, int32_t bottomOffset) {
    record("openScreenInWindow");
    fake::platform.screens.push_back(
        {handle, x, y, width, height, autoStretch, rightOffset, bottomOffset});
}

void stageScreen(const uint32_t* picture) {
    record("stageScreen");
    fake::platform.staged.assign(picture, picture + fake::PictureSize);
}

void flipScreen() {
    record("flipScreen");
    fake::platform.shown = fake::platform.staged;
    fake::platform.now += fake::platform.workPerFlip;
    fake::platform.flipTimes.push_back(fake::platform.now);
}

void initSound() {
    record("initSound");
}

void loadSound(int32_t number, const SoundSamples& samples) {
    fake::platform.soundsLoaded.push_back(number);
    fake::platform.soundRates.push_back(samples.sampleRate);
}

void playSound(int32_t number) {
    fake::platform.soundsPlayed.push_back(number);
}

} // namespace platform
