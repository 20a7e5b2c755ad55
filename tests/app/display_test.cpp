// Start-up, the two display modes, the menu with its check marks, and the
// desktop size that the game needs.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/controls.h"
#include "app/display.h"
#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/menu.h"
#include "app/paced_host.h"
#include "app/start_up.h"
#include "game/state.h"
#include "platform/window.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;
using fake::keptAt;
using fake::placedAt;
using fake::Resize;
using platform::MenuEntryKind;
using platform::WindowEvent;
using platform::WindowStyle;

const char* const TooSmall = "Auflösung 800x600 oder höher erforderlich..";

class Display : public ShellTest {};

std::vector<std::string> callsFrom(size_t first) {
    return {fake::platform.calls.begin() + static_cast<std::ptrdiff_t>(first),
            fake::platform.calls.end()};
}

void startAfresh() {
    fake::reset();
    fake::platform.now = 100000;
    startUp();
}

TEST(StartUp, BringsTheLayersUpThenOpensTheWindowedDisplay) {
    startAfresh();
    EXPECT_EQ(std::string(windowTitle), GameTitle);
    EXPECT_TRUE(state.shell.windowedMode);
    EXPECT_EQ(state.shell.lastFrameMark, 0u);
    EXPECT_EQ(callsFrom(0), (std::vector<std::string>{
                                "initGraphics", "setWindowIcon", "initKeyboard", "examineDesktops",
                                "openWindow", "openScreen", "setMenuScale", "createMenu",
                                "setMenuCheckMark", "setMenuCheckMark", "resizeWindow"}));
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_EQ(state.game.paused, 0);
}

// What the sound and gamepad layers have been asked for so far.
struct LayersUp {
    int32_t sound, gamepads;
    size_t soundsLoaded;
    bool operator==(const LayersUp&) const = default;
};

void PrintTo(const LayersUp& l, std::ostream* os) {
    *os << "sound " << l.sound << ", gamepads " << l.gamepads << ", sounds " << l.soundsLoaded;
}

LayersUp layersUp() {
    return {fake::count("initSound"), fake::count("initGamepads"),
            fake::platform.soundsLoaded.size()};
}

// One shown frame on the desktop's host and on a page's.
struct Host {
    const char* name;
    void (*frame)(int32_t n);
};

void PrintTo(const Host& h, std::ostream* os) {
    *os << h.name;
}

const Host hosts[] = {
    {"Desktop", [](int32_t) { runPacedFrame(); }},
    {"Page", [](int32_t n) { paceRefresh(200000.0 + 17.0 * n); }},
};

class StartUpAfterTheFirstFrame : public ::testing::TestWithParam<Host> {};

// The sound layer, the gamepads and the sounds come after the first frame
// has been shown, one step after each frame, the sound layer before its
// sounds; then nothing more.
TEST_P(StartUpAfterTheFirstFrame, SoundAndGamepadsComeOneStepAFrame) {
    startAfresh();
    EXPECT_EQ(layersUp(), (LayersUp{0, 0, 0}));
    const LayersUp afterFrame[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 5}, {1, 1, 5}, {1, 1, 5}};
    for (int32_t n = 0; n < int32_t(std::size(afterFrame)); ++n) {
        GetParam().frame(n);
        EXPECT_EQ(fake::count("flipScreen"), n + 1);
        EXPECT_EQ(layersUp(), afterFrame[n]) << "after frame " << n + 1;
    }
    EXPECT_EQ(fake::platform.soundsLoaded, (std::vector<int32_t>{0, 10, 11, 12, 20}));
}

// A later start-up (as after a restart of the shell) begins the steps anew.
TEST_P(StartUpAfterTheFirstFrame, StartsAfreshWithEveryStartUp) {
    startAfresh();
    for (int32_t n = 0; n < 4; ++n) {
        GetParam().frame(n);
    }
    startAfresh();
    GetParam().frame(0);
    EXPECT_EQ(layersUp(), (LayersUp{1, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Hosts, StartUpAfterTheFirstFrame, ::testing::ValuesIn(hosts),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard is told every key the game acts on, so that a platform
// sharing its keys (a page) keeps them from the others.
TEST(StartUpKeys, TheKeyboardIsToldEveryKeyTheGameReads) {
    fake::reset();
    startUp();
    const std::vector<platform::ScanCode>& told = fake::platform.keysInUse;
    for (platform::ScanCode key : {KeyLeftAlt, KeyF, KeyB, KeyQ, KeyDown, KeyLeft, KeyRight, KeyY,
                                   KeyZ, KeyX, KeySpace, KeyS, KeyReturn, KeyP, KeyM}) {
        EXPECT_NE(std::find(told.begin(), told.end(), key), told.end()) << int32_t(key);
    }
    EXPECT_EQ(std::find(told.begin(), told.end(), platform::ScanCode::RightAlt), told.end());
}

// The window opens with the game's title in either style.
void expectPictureWindow(const fake::WindowOpen& w, WindowStyle style) {
    EXPECT_EQ(w.title, GameTitle);
    EXPECT_EQ(w.style, style);
}

TEST_F(Display, WindowedWindowIsCentredThenGrowsByTheMenuBar) {
    ASSERT_EQ(fake::platform.windows.size(), 1u);
    expectPictureWindow(fake::platform.windows[0], WindowStyle::Windowed);
    ASSERT_EQ(fake::platform.resizes.size(), 1u);
    EXPECT_EQ(fake::platform.resizes[0], keptAt(640, 19 + 480));
    EXPECT_TRUE(fake::platform.topmost.empty());
}

TEST_F(Display, MenuHasItsOrderTextsAndStartUpMarks) {
    const std::vector<fake::MenuEntry> expected = {
        {MenuEntryKind::Title, 0, "Optionen", "", false},
        {MenuEntryKind::Item, 1, "Start", "[S] or [Return]", false},
        {MenuEntryKind::Item, 4, "Pause", "[P]", false},
        {MenuEntryKind::Item, 2, "Back to Title", "[Alt+B]", false},
        {MenuEntryKind::Item, 3, "FullScreen", "[Alt+F]", false},
        {MenuEntryKind::Item, 5, "Music On/Off", "[M]", true},
        {MenuEntryKind::Separator, 0, "", "", false},
        {MenuEntryKind::Item, 20, "Quit", "[Alt+Q]", false},
        {MenuEntryKind::Title, 0, "?", "", false},
        {MenuEntryKind::Item, 10, "About", "", false},
    };
    ASSERT_EQ(fake::platform.menu.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fake::platform.menu[i].kind, expected[i].kind);
        EXPECT_EQ(fake::platform.menu[i].number, expected[i].number);
        EXPECT_EQ(fake::platform.menu[i].label, expected[i].label);
        EXPECT_EQ(fake::platform.menu[i].shortcut, expected[i].shortcut);
        EXPECT_EQ(fake::platform.menu[i].checked, expected[i].checked);
    }
}

TEST_F(Display, FullDesktopIsBorderlessOverTheWholeDesktopAndOnTop) {
    fake::platform.desktopWidth = 1920;
    fake::platform.desktopHeight = 1080;
    const size_t first = fake::platform.calls.size();
    switchDisplayMode();
    EXPECT_FALSE(state.shell.windowedMode);
    EXPECT_EQ(callsFrom(first),
              (std::vector<std::string>{"examineDesktops", "openWindow", "openScreen",
                                        "placeWindow", "setWindowTopmost"}));
    expectPictureWindow(fake::platform.windows.back(), WindowStyle::Borderless);
    EXPECT_EQ(fake::platform.resizes.back(), placedAt(0, 0, 1920, 1080));
    EXPECT_EQ(fake::platform.topmost, (std::vector<bool>{true}));
    EXPECT_TRUE(fake::platform.menu.empty());
}

TEST_F(Display, SwitchingBackBuildsAFreshMenuShowingTheFlagsOfNow) {
    press({KeyLeftAlt, KeyF});
    ASSERT_FALSE(state.shell.windowedMode);
    press({KeyM});
    choose(CmdPause); // cannot arrive from a full-desktop window, but the flag is what counts
    frame();
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), -1);
    press({KeyLeftAlt, KeyF});
    ASSERT_TRUE(state.shell.windowedMode);
    EXPECT_EQ(fake::platform.windows.back().style, WindowStyle::Windowed);
    EXPECT_EQ(fake::platform.menu.size(), 10u);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 0);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    EXPECT_EQ(fake::platform.resizes.back(), keptAt(640, 499));
}

TEST_F(Display, ASwitchLeavesTheGameAndTheSoundsAsTheyWere) {
    startGame();
    frames(30);
    const int32_t phase = state.game.GamePhase;
    const game::FallingBlockRecord block = state.game.FallingBlock;
    const size_t sounds = fake::platform.soundsLoaded.size();
    switchDisplayMode();
    EXPECT_EQ(state.game.GamePhase, phase);
    EXPECT_EQ(state.game.FallingBlock.y, block.y);
    EXPECT_EQ(state.game.FallingBlock.topLeft, block.topLeft);
    EXPECT_EQ(fake::platform.soundsLoaded.size(), sounds);
}

TEST_F(Display, WithoutAMenuTheWindowStillGrowsByTheBar) {
    fake::platform.menuFails = true;
    switchDisplayMode();
    const size_t first = fake::platform.calls.size();
    switchDisplayMode();
    EXPECT_EQ(callsFrom(first),
              (std::vector<std::string>{"examineDesktops", "openWindow", "openScreen",
                                        "setMenuScale", "createMenu", "resizeWindow"}));
    EXPECT_TRUE(fake::platform.menu.empty());
    EXPECT_EQ(fake::platform.resizes.back(), keptAt(640, 499));
}

// The window at the display's scale: the desktop, its usable part, its
// scale, and the window's size that follows, frame and bar left out.
struct ScaledDesktop {
    const char* name;
    int32_t usableWidth, usableHeight;
    float scale;
    int32_t quarters;
    Resize window;
};

void PrintTo(const ScaledDesktop& c, std::ostream* os) {
    *os << c.name;
}

// The fake's frame adds 2 x 24 pixels and its bar is 19 pixels at the
// picture's own size, growing with it.
const ScaledDesktop scaledDesktops[] = {
    {"At96DotsPerInchAsEver", 1920, 1080, 1.0f, 4, keptAt(640, 499)},
    {"At120DotsPerInch", 1920, 1080, 1.25f, 5, keptAt(800, 623)},
    {"At144DotsPerInch", 1920, 1080, 1.5f, 6, keptAt(960, 748)},
    {"At192DotsPerInch", 2560, 1600, 2.0f, 8, keptAt(1280, 998)},
    {"BetweenStepsTheLowerOne", 2560, 1600, 1.7f, 6, keptAt(960, 748)},
    {"AHairUnderAStepTakesIt", 1920, 1080, 143.9f / 96, 6, keptAt(960, 748)},
    {"ASmallScreenAt200PercentTakesWhatFits", 1280, 720, 2.0f, 5, keptAt(800, 623)},
    {"ATaskBarTakesItsShare", 1920, 1000, 2.0f, 7, keptAt(1120, 873)},
    {"FitsToThePixel", 960 + 2, 720 + 28 + 24, 2.0f, 6, keptAt(960, 748)},
    {"APixelShortIsAStepLess", 960 + 2, 720 + 28 + 23, 2.0f, 5, keptAt(800, 623)},
    {"NeverSmallerThanThePictureItself", 800, 560, 2.0f, 4, keptAt(640, 499)},
    {"BelowOneStaysAtTheOwnSize", 1920, 1080, 0.75f, 4, keptAt(640, 499)},
    {"AnAbsurdScaleIsBoundedByTheDesktop", 3840, 2160, 1.0e9f, 17, keptAt(2720, 2120)},
};

class ScaledWindow : public ::testing::TestWithParam<ScaledDesktop> {};

TEST_P(ScaledWindow, ThePictureGrowsByTheLargestStepThatFits) {
    const ScaledDesktop& desktop = GetParam();
    fake::reset();
    fake::platform.desktopWidth = 3840;
    fake::platform.desktopHeight = 2160;
    fake::platform.usableWidth = desktop.usableWidth;
    fake::platform.usableHeight = desktop.usableHeight;
    fake::platform.displayScale = desktop.scale;
    startUp();
    EXPECT_EQ(state.shell.pictureScale.quarters, desktop.quarters);
    EXPECT_EQ(fake::platform.menuScale.quarters, desktop.quarters);
    EXPECT_EQ(fake::platform.resizes.back(), desktop.window);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledWindow, ::testing::ValuesIn(scaledDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

// The 800 x 600 rule reads the desktop's real pixels, whatever its scale,
// and full-desktop mode covers them all.
TEST(ScaledDisplay, FullDesktopAndTheSizeRuleKeepToRealPixels) {
    fake::reset();
    fake::platform.desktopWidth = 800;
    fake::platform.desktopHeight = 600;
    fake::platform.displayScale = 2.0f;
    startUp();
    EXPECT_TRUE(fake::platform.messages.empty());
    EXPECT_EQ(state.shell.pictureScale, platform::OwnSize);
    switchDisplayMode();
    EXPECT_EQ(fake::platform.resizes.back(), placedAt(0, 0, 800, 600));
}

// Moved to a display of another scale, the window is sized anew where it
// stands, its bar with it; the game is not touched.
TEST(ScaledDisplay, AScaleChangeResizesTheWindowInPlace) {
    fake::reset();
    fake::platform.desktopWidth = 2560;
    fake::platform.desktopHeight = 1600;
    startUp();
    ASSERT_EQ(fake::platform.resizes.back(), keptAt(640, 499));
    const size_t windowsBefore = fake::platform.windows.size();
    fake::platform.displayScale = 2.0f;
    fake::platform.events.push_back({WindowEvent::ScaleChanged, 0});
    frame();
    EXPECT_EQ(state.shell.pictureScale.quarters, 8);
    EXPECT_EQ(fake::platform.menuScale.quarters, 8);
    EXPECT_EQ(fake::platform.resizes.back(), keptAt(1280, 998));
    EXPECT_EQ(fake::platform.windows.size(), windowsBefore);
    EXPECT_EQ(fake::platform.menu.size(), 10u);

    const size_t resizes = fake::platform.resizes.size();
    fake::platform.events.push_back({WindowEvent::ScaleChanged, 0});
    frame();
    EXPECT_EQ(fake::platform.resizes.size(), resizes) << "the same scale again";

    fake::platform.displayScale = 1.0f;
    fake::platform.events.push_back({WindowEvent::ScaleChanged, 0});
    frame();
    EXPECT_EQ(fake::platform.resizes.back(), keptAt(640, 499));
}

// Full-desktop mode covers the desktop whatever its scale; the windowed
// window opened later takes the scale of then.
TEST(ScaledDisplay, AScaleChangeInFullDesktopModeWaitsForTheWindow) {
    fake::reset();
    startUp();
    switchDisplayMode();
    const size_t resizes = fake::platform.resizes.size();
    fake::platform.displayScale = 1.5f;
    fake::platform.events.push_back({WindowEvent::ScaleChanged, 0});
    frame();
    EXPECT_EQ(fake::platform.resizes.size(), resizes);
    switchDisplayMode();
    EXPECT_EQ(fake::platform.resizes.back(), keptAt(960, 748));
}

TEST_F(Display, ExactlyEightHundredBySixHundredIsAcceptedAtASwitch) {
    fake::platform.desktopWidth = 800;
    fake::platform.desktopHeight = 600;
    switchDisplayMode();
    EXPECT_EQ(fake::platform.resizes.back(), placedAt(0, 0, 800, 600));
    EXPECT_TRUE(fake::platform.messages.empty());
}

TEST(StartUpSize, ExactlyEightHundredBySixHundredIsAccepted) {
    fake::reset();
    fake::platform.desktopWidth = 800;
    fake::platform.desktopHeight = 600;
    startUp();
    EXPECT_EQ(fake::platform.windows.size(), 1u);
    EXPECT_TRUE(fake::platform.messages.empty());
}

struct Desktop {
    const char* name;
    int32_t width, height;
};

void PrintTo(const Desktop& c, std::ostream* os) {
    *os << c.name;
}

const Desktop tooSmall[] = {
    {"NarrowerThan800", 799, 600},
    {"LowerThan600", 800, 599},
    {"NoDesktopFound", 0, 0},
};

class DesktopDeathTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopDeathTest, AtStartTheMessageIsAllThatIsShown) {
    fake::reset();
    fake::platform.desktopWidth = GetParam().width;
    fake::platform.desktopHeight = GetParam().height;
    EXPECT_EXIT(
        {
            reportAtExit();
            startUp();
        },
        ::testing::ExitedWithCode(0),
        exitReport(0, {message("Fehler", TooSmall, platform::Buttons::Ok)}));
}

TEST_P(DesktopDeathTest, AtASwitchTheProgramEndsWithTheMessage) {
    fake::reset();
    startUp();
    fake::platform.desktopWidth = GetParam().width;
    fake::platform.desktopHeight = GetParam().height;
    hold({KeyLeftAlt, KeyF});
    EXPECT_EXIT(
        {
            reportAtExit();
            frame();
        },
        ::testing::ExitedWithCode(0),
        exitReport(1, {message("Fehler", TooSmall, platform::Buttons::Ok)}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopDeathTest, ::testing::ValuesIn(tooSmall),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsDeathTest, FailureShowsTheMessageAndEndsWithCodeZero) {
    fake::reset();
    fake::platform.graphicsWorks = false;
    EXPECT_EXIT(
        {
            reportAtExit();
            startUp();
        },
        ::testing::ExitedWithCode(0),
        exitReport(0, {message("Fehler",
                               "DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden.",
                               platform::Buttons::Ok)}));
}

} // namespace
