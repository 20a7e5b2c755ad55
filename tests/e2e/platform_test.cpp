// The desktop backend's window side on a real X screen with a window
// manager: the picture as the X server shows it, the menu bar's drop-downs
// holding the game, keys pressed through the server, close requests and
// message boxes answered as a player would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/window_events.h"
#include "desktop/stretch.h"
#include "desktop/window_part.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "state/state.h"
#include "tests/e2e/x_screen.h"

namespace {

using namespace platform;

const std::string title = "Glintfall platform test";
constexpr int32_t PictureWidth = 640;
constexpr int32_t PictureHeight = 480;

// A colour of its own for every pixel of the 640 x 480 picture.
uint32_t pixelCode(int32_t x, int32_t y) {
    return uint32_t(x & 0xff) << 16 | uint32_t(y & 0xff) << 8 | uint32_t(x >> 8) << 4 |
           uint32_t(y >> 8);
}

std::vector<uint32_t> pictureOf(const std::function<uint32_t(int32_t, int32_t)>& colour) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < PictureHeight; y++) {
        for (int32_t x = 0; x < PictureWidth; x++) {
            pixels.push_back(colour(x, y));
        }
    }
    return pixels;
}

// The picture staged stays readable until the next is staged, as the
// contract asks.
void showPicture(const std::function<uint32_t(int32_t, int32_t)>& colour) {
    static std::vector<uint32_t> shown;
    shown = pictureOf(colour);
    stageScreen(shown.data(), PictureChanges{});
    flipScreen();
}

// Takes the window's events while waiting, as the game's frames do.
bool within(const std::function<bool()>& condition, uint32_t milliseconds = 30000) {
    const uint32_t start = clockMilliseconds();
    while (!condition()) {
        if (clockMilliseconds() - start > milliseconds) {
            return false;
        }
        pollWindowEvent();
        sleepMilliseconds(10);
    }
    return true;
}

// The errors that `errors` finds in the picture the X server shows of window
// 1, once there are none or the deadline has passed: the picture is shown
// again meanwhile, since a display may show a flipped picture a little later.
int32_t errorsOnceShown(const std::function<uint32_t(int32_t, int32_t)>& colour,
                        const std::function<int32_t(const x_screen::Picture&)>& errors) {
    int32_t found = 0;
    within([&] {
        showPicture(colour);
        found = errors(x_screen::clientPicture(x_screen::windowTitled(title)));
        return found == 0;
    });
    return found;
}

bool clientSizeIs(int32_t width, int32_t height) {
    const unsigned long shown = x_screen::windowTitled(title);
    if (shown == 0) {
        return false;
    }
    const x_screen::Placement place = x_screen::placement(shown);
    return place.width == width && place.height == height;
}

void run(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The codes of all keys down in the last read.
std::vector<ScanCode> keysDown() {
    std::vector<ScanCode> codes;
    for (int32_t code = 0; code < ScanCodes; code++) {
        if (keyDown(ScanCode(code))) {
            codes.push_back(ScanCode(code));
        }
    }
    return codes;
}

const MenuEntry testMenu[] = {
    {MenuEntryKind::Title, 0, "Optionen", nullptr},
    {MenuEntryKind::Item, 1, "Start", "[S] or [Return]"},
    {MenuEntryKind::Separator, 0, nullptr, nullptr},
    {MenuEntryKind::Item, 20, "Quit", "[Alt+Q]"},
    {MenuEntryKind::Title, 0, "?", nullptr},
    {MenuEntryKind::Item, 10, "About", nullptr},
};

class Platform : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        graphics = initGraphics();
        initKeyboard({});
    }

    void SetUp() override { ASSERT_TRUE(graphics); }

    void openWindowed() {
        openWindow(title.c_str(), WindowStyle::Windowed);
        openScreen();
        ASSERT_TRUE(createMenu(testMenu));
        resizeWindow(640, menuBarHeight() + 480);
        ASSERT_TRUE(within([] { return clientSizeIs(640, menuBarHeight() + 480); }));
    }

    void openFullDesktop() {
        examineDesktops();
        openWindow(title.c_str(), WindowStyle::Borderless);
        openScreen();
        placeWindow(0, 0, desktopWidth(), desktopHeight());
        setWindowTopmost(true);
        ASSERT_TRUE(within([] { return clientSizeIs(desktopWidth(), desktopHeight()); }));
    }

    // Window 1 shows itself with its first picture.
    static void awaitFocus() {
        flipScreen();
        ASSERT_TRUE(within([] { return readKeyboard(); })) << "window 1 never got the focus";
    }

    static bool graphics;
};

bool Platform::graphics = false;

TEST_F(Platform, WindowedPictureSitsOneToOneBelowTheMenuBar) {
    openWindowed();
    EXPECT_EQ(menuBarHeight(), 19); // the built-in 13-pixel font and its padding
    const int32_t wrong = errorsOnceShown(pixelCode, [](const x_screen::Picture& shown) {
        if (shown.width != 640 || shown.height != 480 + menuBarHeight()) {
            return 640 * 480;
        }
        int32_t wrong = 0;
        for (int32_t y = 0; y < 480; y++) {
            for (int32_t x = 0; x < 640; x++) {
                wrong += shown.at(x, y + menuBarHeight()) != pixelCode(x, y) ? 1 : 0;
            }
        }
        return wrong;
    });
    EXPECT_EQ(wrong, 0) << "pixels of the picture not shown 1:1 below the bar";

    const x_screen::Picture shown = x_screen::clientPicture(x_screen::windowTitled(title));
    int32_t barLikePicture = 0;
    for (int32_t x = 0; x < 640; x++) {
        barLikePicture += shown.at(x, 0) == pixelCode(x, 0) ? 1 : 0;
    }
    EXPECT_LT(barLikePicture, 640) << "the menu bar is not drawn over the top rows";
}

TEST_F(Platform, WindowIsCentredAndFullDesktopCoversTheScreen) {
    openWindowed();
    x_screen::Placement place = x_screen::placement(x_screen::windowTitled(title));
    EXPECT_NEAR(place.x, (x_screen::screenWidth() - 640) / 2, 12);
    EXPECT_NEAR(place.y, (x_screen::screenHeight() - 480) / 2, 40);

    openFullDesktop();
    place = x_screen::placement(x_screen::windowTitled(title));
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 0);
    EXPECT_EQ(place.width, x_screen::screenWidth());
    EXPECT_EQ(place.height, x_screen::screenHeight());
}

// On a 1280 x 1024 screen the picture is doubled and then smoothed from 960
// to 1024 rows: every column comes out exactly two pixels wide, and every
// row of the picture is still seen in its own colour, unblended.
TEST_F(Platform, FullDesktopStretchKeepsPixelsWhole) {
    ASSERT_EQ(x_screen::screenWidth(), 1280);
    ASSERT_EQ(x_screen::screenHeight(), 1024);
    openFullDesktop();

    const int32_t unevenColumns =
        errorsOnceShown([](int32_t x, int32_t) { return pixelCode(x, 0); },
                        [](const x_screen::Picture& shown) {
                            if (shown.width != 1280 || shown.height != 1024) {
                                return 1280 * 1024;
                            }
                            int32_t uneven = 0;
                            for (int32_t y = 0; y < shown.height; y += 97) {
                                for (int32_t x = 0; x < 1280; x++) {
                                    uneven += shown.at(x, y) != pixelCode(x / 2, 0) ? 1 : 0;
                                }
                            }
                            return uneven;
                        });
    EXPECT_EQ(unevenColumns, 0);

    const int32_t blurredRows =
        errorsOnceShown([](int32_t, int32_t y) { return pixelCode(0, y); },
                        [](const x_screen::Picture& shown) {
                            if (shown.width != 1280 || shown.height != 1024) {
                                return 480;
                            }
                            std::vector<bool> seenWhole(480, false);
                            for (int32_t row = 0; row < 1024; row++) {
                                for (int32_t y = 0; y < 480; y++) {
                                    if (shown.at(640, row) == pixelCode(0, y)) {
                                        seenWhole[size_t(y)] = true;
                                    }
                                }
                            }
                            return int32_t(std::count(seenWhole.begin(), seenWhole.end(), false));
                        });
    EXPECT_EQ(blurredRows, 0) << "picture rows that appear only blended with their neighbours";
}

// The pixels of the window that do not show the picture as it must be
// shown: 1:1 below the menu bar in a window, stretched over the desktop.
int32_t errorsShowing(const std::function<uint32_t(int32_t, int32_t)>& colour, bool fullDesktop,
                      const x_screen::Picture& shown) {
    const std::vector<uint32_t> picture = pictureOf(colour);
    std::vector<uint32_t> wanted = picture;
    int32_t width = PictureWidth, height = PictureHeight, top = menuBarHeight();
    if (fullDesktop) {
        width = desktopWidth();
        height = desktopHeight();
        top = 0;
        wanted.resize(size_t(width) * height);
        desktop::prepareStretch(width, height);
        desktop::stretchPicture(picture.data(), wanted.data(), width);
    }
    if (shown.width != width || shown.height != top + height) {
        return width * height;
    }
    int32_t wrong = 0;
    for (int32_t y = 0; y < height; y++) {
        for (int32_t x = 0; x < width; x++) {
            wrong += shown.at(x, top + y) != wanted[size_t(y) * width + x] ? 1 : 0;
        }
    }
    return wrong;
}

// A picture that differs from the one before only in some rows, and in one
// pixel, shows whole and exact: the rows put on again meet the rows kept
// without a seam, and none is left as it was.
TEST_F(Platform, APictureChangedInPlacesShowsWhole) {
    const auto changed = [](int32_t x, int32_t y) {
        const bool differs = y <= 1 || (y >= 200 && y < 264) || y == 479 || (x == 639 && y == 300);
        return differs ? pixelCode(x, y) ^ 0x00FFFFFFu : pixelCode(x, y);
    };
    for (const bool fullDesktop : {false, true}) {
        SCOPED_TRACE(fullDesktop ? "full desktop" : "windowed");
        if (fullDesktop) {
            openFullDesktop();
        } else {
            openWindowed();
        }
        const auto errors = [fullDesktop](const std::function<uint32_t(int32_t, int32_t)>& colour) {
            return [colour, fullDesktop](const x_screen::Picture& shown) {
                return errorsShowing(colour, fullDesktop, shown);
            };
        };
        ASSERT_EQ(errorsOnceShown(pixelCode, errors(pixelCode)), 0);
        EXPECT_EQ(errorsOnceShown(changed, errors(changed)), 0)
            << "pixels that do not show the changed picture";
        EXPECT_EQ(errorsOnceShown(pixelCode, errors(pixelCode)), 0)
            << "pixels that do not show the first picture again";
    }
}

struct KeyCase {
    const char* keysym; // as xdotool names it, on the server's US layout
    ScanCode code;
};

// xdotool presses Alt_R and Control_R together with their left partners;
// ISO_Level3_Shift sits on the right Alt key alone.

// By position: Y and Z are the keys at positions 21 and 44, the arrows and
// the right Alt key are extended keys.
const KeyCase keyCases[] = {
    {"q", ScanCode::Q},
    {"y", ScanCode::Y},
    {"p", ScanCode::P},
    {"Return", ScanCode::Return},
    {"s", ScanCode::S},
    {"f", ScanCode::F},
    {"z", ScanCode::Z},
    {"x", ScanCode::X},
    {"b", ScanCode::B},
    {"m", ScanCode::M},
    {"Alt_L", ScanCode::LeftAlt},
    {"space", ScanCode::Space},
    {"KP_Enter", ScanCode::PadEnter},
    {"ISO_Level3_Shift", ScanCode::RightAlt},
    {"Up", ScanCode::Up},
    {"Left", ScanCode::Left},
    {"Right", ScanCode::Right},
    {"Down", ScanCode::Down},
};

TEST_F(Platform, KeysReadAsSetOneScanCodesByPosition) {
    openWindowed();
    awaitFocus();
    for (const KeyCase& key : keyCases) {
        SCOPED_TRACE(key.keysym);
        run(std::string("xdotool keydown ") + key.keysym);
        EXPECT_TRUE(within([&] { return readKeyboard() && keyDown(key.code); }));
        EXPECT_EQ(keysDown(), std::vector<ScanCode>{key.code});
        run(std::string("xdotool keyup ") + key.keysym);
        EXPECT_TRUE(within([&] { return readKeyboard() && !keyDown(key.code); }));
    }
}

// True once SDL has queued a key event of that type (SDL_KEYDOWN or
// SDL_KEYUP) for the key at that position: whatever xdotool sent before it
// has come in too, before the next read. Peeking leaves the events for
// pollWindowEvent.
// Waits without taking events, unlike within().
bool keyEventQueued(Uint32 type, SDL_Scancode position) {
    const uint32_t start = clockMilliseconds();
    while (clockMilliseconds() - start < 30000) {
        SDL_PumpEvents();
        SDL_Event events[64];
        const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, type, type);
        if (std::any_of(events, events + std::max(count, 0), [&](const SDL_Event& event) {
                return event.key.keysym.scancode == position;
            })) {
            return true;
        }
        sleepMilliseconds(10);
    }
    return false;
}

// A press let go before the game reads the keyboard still counts: the next
// read has the key down, once. A key let go and pressed again between two
// reads reads held all along, as if never let go.
TEST_F(Platform, APressBetweenTwoReadsReadsDownOnce) {
    openWindowed();
    awaitFocus();
    ASSERT_TRUE(readKeyboard());
    ASSERT_FALSE(keyDown(ScanCode::S));
    pollWindowEvent();
    run("xdotool keydown s keyup s");
    ASSERT_TRUE(keyEventQueued(SDL_KEYUP, SDL_SCANCODE_S));
    EXPECT_TRUE(readKeyboard());
    EXPECT_EQ(keysDown(), std::vector<ScanCode>{ScanCode::S}) << "the quick press was lost";
    EXPECT_TRUE(readKeyboard());
    EXPECT_TRUE(keysDown().empty()) << "the quick press counted twice";

    // The server's own key repeat would send presses of its own while X is
    // held, which the wait below could take for the test's.
    run("xset r off");
    run("xdotool keydown x");
    ASSERT_TRUE(within([] { return readKeyboard() && keyDown(ScanCode::X); }));
    pollWindowEvent();
    // SDL may take the two for a key repeat; a press follows either way.
    run("xdotool keyup x keydown x");
    ASSERT_TRUE(keyEventQueued(SDL_KEYDOWN, SDL_SCANCODE_X));
    for (int read = 0; read < 3; read++) {
        EXPECT_TRUE(readKeyboard());
        EXPECT_EQ(keysDown(), std::vector<ScanCode>{ScanCode::X}) << "read " << read;
    }
    run("xdotool keyup x");
    run("xset r on");
    EXPECT_TRUE(within([] { return readKeyboard() && !keyDown(ScanCode::X); }));
}

// A combination held through a display switch must still read down in the
// new window; the key is up again once it is released. SDL alone reads the
// letter up in the new window until it is pressed again.
TEST_F(Platform, KeyHeldAcrossANewWindowStillReadsDown) {
#if !GLINTFALL_X_HELD_KEYS
    GTEST_SKIP() << "built without reading held keys from the X server";
#endif
    openWindowed();
    awaitFocus();
    run("xdotool keydown Alt_L keydown f");
    ASSERT_TRUE(within(
        [] { return readKeyboard() && keyDown(ScanCode::LeftAlt) && keyDown(ScanCode::F); }));

    openFullDesktop();
    awaitFocus();
    EXPECT_TRUE(keyDown(ScanCode::LeftAlt));
    EXPECT_TRUE(keyDown(ScanCode::F));
    for (int frame = 0; frame < 10; frame++) {
        EXPECT_TRUE(readKeyboard());
        EXPECT_TRUE(keyDown(ScanCode::F)) << "F read up in frame " << frame << " while held";
        sleepMilliseconds(17);
    }

    run("xdotool keyup f keyup Alt_L");
    EXPECT_TRUE(within(
        [] { return readKeyboard() && !keyDown(ScanCode::F) && !keyDown(ScanCode::LeftAlt); }));
}

// While another window has the focus every read fails and every key is up.
TEST_F(Platform, ReadsFailWithoutTheFocus) {
    openWindowed();
    awaitFocus();
    run("xdotool keydown x");
    ASSERT_TRUE(within([] { return readKeyboard() && keyDown(ScanCode::X); }));

    run("xmessage -name thief -center 'focus' & echo $! > focus_thief.pid");
    EXPECT_TRUE(within([] { return !readKeyboard(); }));
    EXPECT_TRUE(keysDown().empty());
    run("xdotool keyup x; kill $(cat focus_thief.pid); rm -f focus_thief.pid");
    awaitFocus();
    EXPECT_FALSE(keyDown(ScanCode::X));
}

TEST_F(Platform, CloseRequestIsReportedAndLeavesTheWindowOpen) {
    openWindowed();
    awaitFocus();
    run("wmctrl -c '" + title + "'");
    WindowEvent event = WindowEvent::None;
    const uint32_t start = clockMilliseconds();
    while (event != WindowEvent::Close && clockMilliseconds() - start < 30000) {
        event = pollWindowEvent();
        sleepMilliseconds(5);
    }
    EXPECT_EQ(event, WindowEvent::Close);
    EXPECT_NE(x_screen::windowTitled(title), 0ul);
    // The request comes twice, for the window and for the program (its last
    // window): the second is taken here, or the next test's first look at
    // the events would end the program and the tests after it unseen.
    for (const uint32_t drained = clockMilliseconds();
         pollWindowEvent() != WindowEvent::None && clockMilliseconds() - drained < 30000;) {
    }
}

// A box holds the caller until it is answered, so the answer comes from a
// process of its own: KEY, once a window titled BOX other than the game's
// has the keyboard (a box may share the game's title), within 30 s.
void answerBox(const std::string& box, const std::string& key) {
    const std::string game = std::to_string(x_screen::windowTitled(title));
    run("(for i in $(seq 600); do f=$(xdotool getwindowfocus 2>/dev/null); "
        "[ -n \"$f\" ] && [ \"$f\" != " +
        game +
        " ] && "
        "[ \"$(xdotool getwindowname \"$f\" 2>/dev/null)\" = '" +
        box +
        "' ] && break; "
        "sleep 0.05; done; xdotool key " +
        key + ") &");
}

TEST_F(Platform, MessageBoxAnswersByReturnAndEscape) {
    openWindowed();
    answerBox(title, "Return");
    EXPECT_EQ(showMessage(title.c_str(), "Quit?", Buttons::YesNo), Answer::Yes);
    answerBox(title, "Escape");
    EXPECT_EQ(showMessage(title.c_str(), "Quit?", Buttons::YesNo), Answer::No);
    answerBox("About", "Return");
    EXPECT_EQ(showMessage("About", "A test", Buttons::Ok), Answer::Ok);
}

// One pass of a host: while the platform holds the game no frame runs and
// the flip alone keeps the picture shown; otherwise a frame takes its event
// and stages its picture first.
WindowEvent hostPass(const std::vector<uint32_t>& picture) {
    WindowEvent event = WindowEvent::None;
    if (!windowHeld()) {
        event = pollWindowEvent();
        stageScreen(picture.data(), PictureChanges{});
    }
    flipScreen();
    sleepMilliseconds(16);
    return event;
}

bool hostPassesUntil(const std::vector<uint32_t>& picture, const std::function<bool()>& condition) {
    const uint32_t start = clockMilliseconds();
    while (!condition()) {
        if (clockMilliseconds() - start > 30000) {
            return false;
        }
        hostPass(picture);
    }
    return true;
}

struct Region {
    int32_t x, y, width, height;
};
constexpr Region WholePicture{0, 0, PictureWidth, PictureHeight};

// Pixels of a region of the picture that the screen below the menu bar does
// not show as the picture's own.
int32_t pictureErrors(const std::vector<uint32_t>& picture, Region region = WholePicture) {
    const x_screen::Picture shown = x_screen::clientPicture(x_screen::windowTitled(title));
    if (shown.width != PictureWidth || shown.height != PictureHeight + menuBarHeight()) {
        return region.width * region.height;
    }
    int32_t wrong = 0;
    for (int32_t y = region.y; y < region.y + region.height; y++) {
        for (int32_t x = region.x; x < region.x + region.width; x++) {
            wrong += shown.at(x, y + menuBarHeight()) != picture[size_t(y * PictureWidth + x)];
        }
    }
    return wrong;
}

// Clicks a place of window 1's client area.
void clickAt(int32_t x, int32_t y) {
    const x_screen::Placement place = x_screen::placement(x_screen::windowTitled(title));
    run("xdotool mousemove " + std::to_string(place.x + x) + " " + std::to_string(place.y + y) +
        " click 1");
}

// The two titles of the bar, and the first item of the first drop-down.
constexpr int32_t OptionenX = 30, QuestionMarkX = 86, BarY = 9, FirstItemX = 40, FirstItemY = 34;
// Under the first drop-down, left of the second.
constexpr Region UnderFirstDropDown{0, 0, 70, 40};
constexpr Region FarFromTheBar{320, 240, 320, 240};

class DropDown : public Platform {
  protected:
    void SetUp() override {
        Platform::SetUp();
        openWindowed();
        awaitFocus();
        ASSERT_TRUE(hostPassesUntil(picture, [&] { return pictureErrors(picture) == 0; }));
        clickAt(OptionenX, BarY);
        ASSERT_TRUE(hostPassesUntil(picture, [] { return windowHeld(); }))
            << "the drop-down never held the game";
    }

    const std::vector<uint32_t> picture = pictureOf(pixelCode);
};

// While held, the host runs no frame: the flip alone shows the drop-down
// over the picture, and the picture is whole again once it closes.
TEST_F(DropDown, EscapeClosesItAndThePictureComesBack) {
    for (int pass = 0; pass < 5; pass++) {
        EXPECT_EQ(hostPass(picture), WindowEvent::None);
    }
    EXPECT_GT(pictureErrors(picture, UnderFirstDropDown), 0) << "no drop-down over the picture";
    EXPECT_EQ(pictureErrors(picture, FarFromTheBar), 0) << "the picture is lost around it";

    run("xdotool key Escape");
    EXPECT_TRUE(hostPassesUntil(picture, [] { return !windowHeld(); }));
    EXPECT_TRUE(hostPassesUntil(picture, [&] { return pictureErrors(picture) == 0; }));
}

// As a system's menu does, the drop-down closes when another window takes
// the focus, and the game goes on.
TEST_F(DropDown, LosingTheFocusClosesIt) {
    run("xmessage -name thief -center 'focus' & echo $! > focus_thief.pid");
    EXPECT_TRUE(hostPassesUntil(picture, [] { return !windowHeld(); }));
    run("kill $(cat focus_thief.pid); rm -f focus_thief.pid");
}

// Moving to the other title opens its drop-down instead, still held: the
// picture comes back where the first one was.
TEST_F(DropDown, ThePictureComesBackUnderADropDownThatMovesOn) {
    hostPass(picture);
    ASSERT_GT(pictureErrors(picture, UnderFirstDropDown), 0);
    run("xdotool mousemove_relative " + std::to_string(QuestionMarkX - OptionenX) + " 0");
    EXPECT_TRUE(hostPassesUntil(
        picture, [&] { return windowHeld() && pictureErrors(picture, UnderFirstDropDown) == 0; }));
    EXPECT_TRUE(windowHeld());
}

TEST_F(DropDown, AChosenItemEndsTheHoldAndReachesTheGame) {
    clickAt(FirstItemX, FirstItemY);
    ASSERT_TRUE(hostPassesUntil(picture, [] { return !windowHeld(); }));
    WindowEvent event = WindowEvent::None;
    EXPECT_TRUE(hostPassesUntil(picture, [&] {
        event = hostPass(picture);
        return event != WindowEvent::None && event != WindowEvent::Other;
    }));
    EXPECT_EQ(event, WindowEvent::Menu);
    EXPECT_EQ(eventMenuItem(), 1);
}

// A close request taken by the flip during the hold ends the hold and is
// reported by the next pollWindowEvent.
TEST_F(DropDown, ACloseRequestIsKeptForTheGame) {
    run("wmctrl -c '" + title + "'");
    ASSERT_TRUE(hostPassesUntil(picture, [] { return !windowHeld(); }));
    EXPECT_EQ(pollWindowEvent(), WindowEvent::Close);
    EXPECT_NE(x_screen::windowTitled(title), 0ul);
}

// The icon handed over before the window opens is the one the window
// manager is offered: width, height, then 0xAARRGGBB pixels.
TEST_F(Platform, WindowsBearTheIconHandedOver) {
    std::vector<uint32_t> icon(16 * 8);
    for (size_t i = 0; i < icon.size(); i++) {
        icon[i] = (i % 3 == 0 ? 0u : 0xFF000000u) | uint32_t(i * 0x010203);
    }
    setWindowIcon(icon.data(), 16, 8);
    openWindowed();
    const std::vector<unsigned long> offered = x_screen::windowIcon(x_screen::windowTitled(title));
    ASSERT_EQ(offered.size(), 2 + icon.size());
    EXPECT_EQ(offered[0], 16ul);
    EXPECT_EQ(offered[1], 8ul);
    int32_t wrong = 0;
    for (size_t i = 0; i < icon.size(); i++) {
        const uint32_t pixel = uint32_t(offered[2 + i]);
        // Fully transparent pixels may carry any colour.
        wrong += (icon[i] >> 24 == 0 ? pixel >> 24 != 0 : pixel != icon[i]) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Platform, DesktopIsTheScreen) {
    examineDesktops();
    EXPECT_EQ(desktopWidth(), x_screen::screenWidth());
    EXPECT_EQ(desktopHeight(), x_screen::screenHeight());
}

// The display's scale as X desktops set it: Xft.dpi in the server's
// resources, GDK_SCALE in the environment before it, never the two
// multiplied; the usable part is the screen, as openbox keeps no panel.
TEST_F(Platform, TheDisplaysScaleIsReadFromTheResourcesAndTheEnvironment) {
    struct Case {
        const char* resources;
        const char* gdkScale;
        float scale;
    };
    for (const Case c : {Case{"", nullptr, 1.0f}, Case{"Xft.dpi: 96", nullptr, 1.0f},
                         Case{"Xft.dpi: 144", nullptr, 1.5f}, Case{"Xft.dpi: 192", nullptr, 2.0f},
                         Case{"Xft.dpi: 120", nullptr, 1.25f}, Case{"", "2", 2.0f},
                         Case{"Xft.dpi: 144", "2", 2.0f}, Case{"Xft.dpi: 192", "1", 1.0f},
                         Case{"Xft.dpi: nonsense", nullptr, 1.0f}, Case{"", "nonsense", 1.0f}}) {
        SCOPED_TRACE(std::string("resources '") + c.resources + "', GDK_SCALE " +
                     (c.gdkScale != nullptr ? c.gdkScale : "unset"));
        run(std::string("printf '%s\\n' '") + c.resources + "' | xrdb -load");
        if (c.gdkScale != nullptr) {
            setenv("GDK_SCALE", c.gdkScale, 1);
        } else {
            unsetenv("GDK_SCALE");
        }
        examineDesktops();
        EXPECT_FLOAT_EQ(displayScale(), c.scale);
        EXPECT_EQ(usableWidth(), x_screen::screenWidth());
        EXPECT_EQ(usableHeight(), x_screen::screenHeight());
    }
    unsetenv("GDK_SCALE");
    run("xrdb -remove");
}

// The window manager's frame is known before the window is shown, so that
// the window's size can be chosen to fit with it; it is the frame the
// window then has.
TEST_F(Platform, TheFrameIsKnownBeforeTheWindowIsShown) {
    openWindow(title.c_str(), WindowStyle::Windowed);
    openScreen();
    const FrameSize before = windowFrame();
    EXPECT_GT(before.height, 0) << "a title bar";
    awaitFocus();
    FrameSize shown{};
    EXPECT_TRUE(within([&] {
        shown = windowFrame();
        return shown.width == before.width && shown.height == before.height;
    })) << "shown: "
        << shown.width << " x " << shown.height << ", before: " << before.width << " x "
        << before.height;
}

// Sends SDL's own event for a move of the window to another display, which
// one virtual screen cannot make.
void moveToAnotherDisplay() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
    event.window.windowID = SDL_GetWindowID(desktop::gameWindow());
    event.window.data1 = 0;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// The picture's pixels below the bar that differ from it stretched to the
// picture area's size.
int32_t errorsOfStretchedPicture(int32_t width, int32_t height) {
    const std::vector<uint32_t> picture = pictureOf(pixelCode);
    std::vector<uint32_t> expected(size_t(width) * size_t(height));
    desktop::prepareStretch(width, height);
    desktop::stretchPicture(picture.data(), expected.data(), width);
    return errorsOnceShown(pixelCode, [&](const x_screen::Picture& shown) {
        if (shown.width != width || shown.height != height + menuBarHeight()) {
            return width * height;
        }
        int32_t wrong = 0;
        for (int32_t y = 0; y < height; y++) {
            for (int32_t x = 0; x < width; x++) {
                wrong += shown.at(x, y + menuBarHeight()) != expected[size_t(y) * width + x];
            }
        }
        return wrong;
    });
}

// The window moved to a display of another scale, as SDL reports it, with
// the screen's scale changed meanwhile: the game hears of it and takes the
// new scale, the window grows where it stands, its bar with larger
// lettering, and shows the picture stretched. The same scale again changes
// nothing. (A real move between monitors cannot be made here.)
TEST_F(Platform, AMoveToADisplayOfAnotherScaleResizesTheWindowAndItsPicture) {
    run("xrdb -remove");
    unsetenv("GDK_SCALE");
    examineDesktops();
    openWindowed();
    awaitFocus();
    ASSERT_FLOAT_EQ(displayScale(), 1.0f);
    const int32_t ownBar = menuBarHeight();
    // Where the grown window still lies wholly on the screen, for reading its
    // picture.
    placeWindow(0, 0, 640, ownBar + 480);
    ASSERT_TRUE(within([] {
        const x_screen::Placement place = x_screen::placement(x_screen::windowTitled(title));
        return place.x < 40 && place.y < 60;
    }));
    const x_screen::Placement before = x_screen::placement(x_screen::windowTitled(title));

    run("echo 'Xft.dpi: 144' | xrdb -merge");
    moveToAnotherDisplay();
    EXPECT_TRUE(within([] {
        app::handleWindowEvent();
        return state.shell.pictureScale == PictureScale{6};
    }));
    EXPECT_FLOAT_EQ(displayScale(), 1.5f);
    EXPECT_GT(menuBarHeight(), ownBar);
    EXPECT_EQ(menuBarHeight(), menuBarHeightAt(PictureScale{6}));
    ASSERT_TRUE(within([] { return clientSizeIs(960, menuBarHeight() + 720); }));
    const x_screen::Placement after = x_screen::placement(x_screen::windowTitled(title));
    EXPECT_NEAR(after.x, before.x, 12) << "the window stays where it stands";
    EXPECT_NEAR(after.y, before.y, 12) << "the window stays where it stands";
    EXPECT_EQ(errorsOfStretchedPicture(960, 720), 0) << "the picture not stretched to 960 x 720";

    moveToAnotherDisplay();
    bool reported = false;
    for (WindowEvent event = pollWindowEvent(); event != WindowEvent::None;
         event = pollWindowEvent()) {
        reported = reported || event == WindowEvent::ScaleChanged;
    }
    EXPECT_FALSE(reported) << "the same scale again";

    run("xrdb -remove");
    setMenuScale(OwnSize);
    state.shell.pictureScale = OwnSize;
}

TEST_F(Platform, ClockCountsTheSleeps) {
    const uint32_t before = clockMilliseconds();
    for (int i = 0; i < 20; i++) {
        sleepMilliseconds(1);
    }
    const uint32_t elapsed = clockMilliseconds() - before;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 1000u);
}

} // namespace
