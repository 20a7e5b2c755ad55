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

// A test that sets the millisecond clock itself sets the microsecond clock
// to the start of that millisecond.
uint64_t fineNow() {
    if (static_cast<uint32_t>(platform.fine / 1000) != platform.now) {
        platform.fine = uint64_t{platform.now} * 1000;
    }
    return platform.fine;
}

// Time passes: the keys timed for it go down or up on the way.
void advanceTo(uint64_t moment) {
    while (!platform.timedKeys.empty() && platform.timedKeys.front().moment <= moment) {
        const TimedKey key = platform.timedKeys.front();
        platform.timedKeys.pop_front();
        platform.keys[size_t(key.code)] = key.down;
    }
    platform.fine = moment;
    platform.now = static_cast<uint32_t>(moment / 1000);
}

static MenuEntry* menuItem(int32_t item) {
    for (MenuEntry& e : platform.menu) {
        if (e.kind == ::platform::MenuEntryKind::Item && e.number == item) {
            return &e;
        }
    }
    return nullptr;
}

int32_t checkMark(int32_t item) {
    const MenuEntry* entry = menuItem(item);
    return entry != nullptr ? (entry->checked ? 1 : 0) : -1;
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

void openWindow(const char* title, WindowStyle style) {
    record("openWindow");
    fake::platform.windows.push_back({title, style});
    fake::platform.menu.clear();
    fake::platform.menuAttached = false;
    fake::platform.snapshot.fill(false);
    fake::platform.readsLeftToFail = fake::platform.readsFailingAfterOpen;
}

void resizeWindow(int32_t width, int32_t height) {
    record("resizeWindow");
    fake::platform.resizes.push_back({false, 0, 0, width, height});
}

void placeWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
    record("placeWindow");
    fake::platform.resizes.push_back({true, x, y, width, height});
}

void centreWindow() {
    record("centreWindow");
}

FrameSize windowFrame() {
    const bool windowed = !fake::platform.windows.empty() &&
                          fake::platform.windows.back().style == WindowStyle::Windowed;
    return windowed ? fake::platform.frame : FrameSize{0, 0};
}

void setWindowTopmost(bool on) {
    record("setWindowTopmost");
    fake::platform.topmost.push_back(on);
}

WindowEvent pollWindowEvent() {
    if (fake::platform.events.empty()) {
        return WindowEvent::None;
    }
    fake::Event e = fake::platform.events.front();
    fake::platform.events.pop_front();
    if (e.code == WindowEvent::Menu) {
        fake::platform.lastMenuItem = e.item;
    }
    return e.code;
}

int32_t eventMenuItem() {
    return fake::platform.lastMenuItem;
}

Answer showMessage(const char* title, const char* text, Buttons buttons) {
    record("showMessage");
    fake::platform.messages.push_back({title, text, buttons});
    fake::platform.readsLeftToFail = fake::platform.readsFailingAfterMessage;
    if (fake::platform.answers.empty()) {
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    Answer answer = fake::platform.answers.front();
    fake::platform.answers.pop_front();
    return answer;
}

void setWindowIcon(const uint32_t* pixels, int32_t width, int32_t height) {
    record("setWindowIcon");
    fake::platform.icon.assign(pixels, pixels + int64_t{width} * height);
    fake::platform.iconWidth = width;
    fake::platform.iconHeight = height;
}

bool windowHeld() {
    return fake::platform.held;
}

void releasePlatform() {
    record("releasePlatform");
}

static std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

bool createMenu(std::span<const MenuEntry> entries) {
    record("createMenu");
    fake::platform.menu.clear();
    fake::platform.menuAttached = !fake::platform.menuFails;
    if (!fake::platform.menuAttached) {
        return false;
    }
    for (const MenuEntry& e : entries) {
        fake::platform.menu.push_back({e.kind, e.item, textOf(e.label), textOf(e.shortcut), false});
    }
    return true;
}

void setMenuCheckMark(int32_t item, bool on) {
    record("setMenuCheckMark");
    fake::MenuEntry* entry = fake::menuItem(item);
    if (fake::platform.menuAttached && entry != nullptr) {
        entry->checked = on;
    }
}

void setMenuScale(PictureScale scale) {
    record("setMenuScale");
    fake::platform.menuScale = scale;
}

// As the desktop's bar: 19 pixels at the picture's own size.
int32_t menuBarHeightAt(PictureScale scale) {
    return 19 * scale.quarters / OwnSize.quarters;
}

int32_t menuBarHeight() {
    return menuBarHeightAt(fake::platform.menuScale);
}

void initKeyboard(std::span<const ScanCode> keysInUse) {
    record("initKeyboard");
    fake::platform.keysInUse.assign(keysInUse.begin(), keysInUse.end());
}

bool readKeyboard() {
    fake::platform.readMoments.push_back(fake::fineNow());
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

bool keyDown(ScanCode code) {
    return fake::platform.snapshot[size_t(code)];
}

void examineDesktops() {
    record("examineDesktops");
}
int32_t desktopWidth() {
    return fake::platform.desktopWidth;
}
int32_t desktopHeight() {
    return fake::platform.desktopHeight;
}
int32_t usableWidth() {
    const int32_t usable = fake::platform.usableWidth;
    return usable < 0 ? fake::platform.desktopWidth : usable;
}
int32_t usableHeight() {
    const int32_t usable = fake::platform.usableHeight;
    return usable < 0 ? fake::platform.desktopHeight : usable;
}
float displayScale() {
    return fake::platform.displayScale;
}

uint32_t clockMilliseconds() {
    return fake::platform.now;
}

void sleepMilliseconds(uint32_t ms) {
    fake::platform.sleeps.push_back(ms);
    fake::advanceTo(fake::fineNow() + uint64_t{std::min(ms, fake::platform.longestSleep)} * 1000);
}

uint64_t clockMicroseconds() {
    return fake::fineNow();
}

void sleepUntilMicroseconds(uint64_t moment) {
    fake::platform.sleepsUntil.push_back(moment);
    const uint64_t now = fake::fineNow();
    if (moment > now) {
        const uint64_t longest = uint64_t{fake::platform.longestSleep} * 1000;
        fake::advanceTo(now + std::min(moment - now, longest));
    }
}

void openScreen() {
    record("openScreen");
    fake::platform.screensOpened += 1;
}

// Keeps only what the changes name, as a platform that builds on the
// picture before does: a change left untold stays out of the picture shown.
void stageScreen(const uint32_t* picture, const PictureChanges& changes) {
    record("stageScreen");
    fake::advanceTo(fake::fineNow() + fake::platform.workPerStage);
    std::vector<uint32_t>& staged = fake::platform.staged;
    if (changes.whole || staged.size() != fake::PictureSize) {
        staged.assign(picture, picture + fake::PictureSize);
        return;
    }
    for (int32_t n = 0; n < changes.count; n++) {
        const PictureArea& area = changes.areas[n];
        for (int32_t y = area.top; y < area.bottom; y++) {
            const size_t from = size_t(y) * PictureWidth + size_t(area.left);
            std::copy(picture + from, picture + from + size_t(widthOf(area)),
                      staged.begin() + ptrdiff_t(from));
        }
    }
}

void flipScreen() {
    record("flipScreen");
    fake::platform.flipMoments.push_back(fake::fineNow());
    fake::platform.shown = fake::platform.staged;
    fake::advanceTo(fake::fineNow() + uint64_t{fake::platform.workPerFlip} * 1000);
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
    record("playSound");
    fake::platform.soundsPlayed.push_back(number);
}

void feedSound() {
    record("feedSound");
}

} // namespace platform
