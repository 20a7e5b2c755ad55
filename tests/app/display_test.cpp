// Start-up, the two display modes, the menu with its check marks, and the
// desktop size that the game needs.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <iterator>
#include <limits>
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
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;
using platform::KeepPosition;

const char* const TooSmall = "Auflösung 800x600 oder höher erforderlich..";

class Display : public ShellTest {};

std::vector<std::string> callsFrom(size_t first) {
    return {fake::platform.calls.begin() + static_cast<std::ptrdiff_t>(first),
            fake::platform.calls.end()};
}

void startAfresh() {
    fake::reset();
    fake::platform.now = 100000;
    restoreShellStartState();
    startUp();
}

TEST(StartUp, BringsTheLayersUpThenOpensTheWindowedDisplay) {
    startAfresh();
    EXPECT_EQ(std::string(windowTitle), GameTitle);
    EXPECT_EQ(windowedMode, 1);
    EXPECT_EQ(lastFrameMark, 0u);
    EXPECT_EQ(callsFrom(0), (std::vector<std::string>{
                                "initGraphics", "setWindowIcon", "initKeyboard", "examineDesktops",
                                "openWindow", "openScreenInWindow", "createMenu",
                                "setMenuCheckMark", "setMenuCheckMark", "resizeWindow"}));
    EXPECT_EQ(game::GamePhase, game::Title);
    EXPECT_EQ(game::soundOn, 1);
    EXPECT_EQ(game::paused, 0);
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
    {"Page",
     [](int32_t n) {
         if (n == 0) {
             pacedFrameMark = -std::numeric_limits<double>::infinity();
         }
         paceRefresh(200000.0 + 17.0 * n);
     }},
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

// Window 1 opens centred with a 640 x 480 client area in either style.
void expectCentredPictureWindow(const fake::WindowOpen& w, int32_t style) {
    EXPECT_EQ(w.number, 1);
    EXPECT_EQ(w.x, KeepPosition);
    EXPECT_EQ(w.y, KeepPosition);
    EXPECT_EQ(w.innerWidth, 640);
    EXPECT_EQ(w.innerHeight, 480);
    EXPECT_EQ(w.title, GameTitle);
    EXPECT_EQ(w.style, style);
}

TEST_F(Display, WindowedWindowIsCentredThenGrowsByTheMenuBar) {
    ASSERT_EQ(fake::platform.windows.size(), 1u);
    expectCentredPictureWindow(fake::platform.windows[0], platform::StyleWindowed);
    ASSERT_EQ(fake::platform.resizes.size(), 1u);
    EXPECT_EQ(fake::platform.resizes[0],
              (std::array<int32_t, 5>{1, KeepPosition, KeepPosition, 640, 19 + 480}));
    EXPECT_TRUE(fake::platform.topmost.empty());
}

TEST_F(Display, MenuHasItsOrderTextsAndStartUpMarks) {
    const std::vector<fake::MenuEntry> expected = {
        {fake::MenuTitle, 0, "Optionen", 0},
        {fake::MenuItem, 1, "Start\t[S] or [Return]", 0},
        {fake::MenuItem, 4, "Pause\t[P]", 0},
        {fake::MenuItem, 2, "Back to Title\t[Alt+B]", 0},
        {fake::MenuItem, 3, "FullScreen\t[Alt+F]", 0},
        {fake::MenuItem, 5, "Music On/Off\t[M]", 1},
        {fake::MenuSeparator, 0, "", 0},
        {fake::MenuItem, 20, "Quit\t[Alt+Q]", 0},
        {fake::MenuTitle, 0, "?", 0},
        {fake::MenuItem, 10, "About", 0},
    };
    ASSERT_EQ(fake::platform.menu.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fake::platform.menu[i].kind, expected[i].kind);
        EXPECT_EQ(fake::platform.menu[i].number, expected[i].number);
        EXPECT_EQ(fake::platform.menu[i].text, expected[i].text);
        EXPECT_EQ(fake::platform.menu[i].checked, expected[i].checked);
    }
}

TEST_F(Display, FullDesktopIsBorderlessOverTheWholeDesktopAndOnTop) {
    fake::platform.desktopWidth = 1920;
    fake::platform.desktopHeight = 1080;
    const size_t first = fake::platform.calls.size();
    switchDisplayMode();
    EXPECT_EQ(windowedMode, 0);
    EXPECT_EQ(callsFrom(first),
              (std::vector<std::string>{"examineDesktops", "openWindow", "openScreenInWindow",
                                        "resizeWindow", "setWindowTopmost"}));
    expectCentredPictureWindow(fake::platform.windows.back(), platform::StyleBorderless);
    EXPECT_EQ(fake::platform.resizes.back(), (std::array<int32_t, 5>{1, 0, 0, 1920, 1080}));
    EXPECT_EQ(fake::platform.topmost, (std::vector<int32_t>{11}));
    EXPECT_TRUE(fake::platform.menu.empty());
}

TEST_F(Display, SwitchingBackBuildsAFreshMenuShowingTheFlagsOfNow) {
    press({KeyLeftAlt, KeyF});
    ASSERT_EQ(windowedMode, 0);
    press({KeyM});
    choose(CmdPause); // cannot arrive from a full-desktop window, but the flag is what counts
    frame();
    EXPECT_EQ(fake::checkMark(CmdMusicOnOff), -1);
    press({KeyLeftAlt, KeyF});
    ASSERT_EQ(windowedMode, 1);
    EXPECT_EQ(fake::platform.windows.back().style, platform::StyleWindowed);
    EXPECT_EQ(fake::platform.menu.size(), 10u);
    EXPECT_EQ(fake::checkMark(CmdMusicOnOff), 0);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    EXPECT_EQ(fake::platform.resizes.back(),
              (std::array<int32_t, 5>{1, KeepPosition, KeepPosition, 640, 499}));
}

TEST_F(Display, ASwitchLeavesTheGameAndTheSoundsAsTheyWere) {
    startGame();
    frames(30);
    const int32_t phase = game::GamePhase;
    const game::FallingBlockRecord block = game::FallingBlock;
    const size_t sounds = fake::platform.soundsLoaded.size();
    switchDisplayMode();
    EXPECT_EQ(game::GamePhase, phase);
    EXPECT_EQ(game::FallingBlock.y, block.y);
    EXPECT_EQ(game::FallingBlock.topLeft, block.topLeft);
    EXPECT_EQ(fake::platform.soundsLoaded.size(), sounds);
}

TEST_F(Display, WithoutAMenuTheWindowStillGrowsByTheBar) {
    fake::platform.menuFails = true;
    switchDisplayMode();
    const size_t first = fake::platform.calls.size();
    switchDisplayMode();
    EXPECT_EQ(callsFrom(first),
              (std::vector<std::string>{"examineDesktops", "openWindow", "openScreenInWindow",
                                        "createMenu", "resizeWindow"}));
    EXPECT_TRUE(fake::platform.menu.empty());
    EXPECT_EQ(fake::platform.resizes.back(),
              (std::array<int32_t, 5>{1, KeepPosition, KeepPosition, 640, 499}));
}

TEST_F(Display, ExactlyEightHundredBySixHundredIsAcceptedAtASwitch) {
    fake::platform.desktopWidth = 800;
    fake::platform.desktopHeight = 600;
    switchDisplayMode();
    EXPECT_EQ(fake::platform.resizes.back(), (std::array<int32_t, 5>{1, 0, 0, 800, 600}));
    EXPECT_TRUE(fake::platform.messages.empty());
}

TEST(StartUpSize, ExactlyEightHundredBySixHundredIsAccepted) {
    fake::reset();
    restoreShellStartState();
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
    restoreShellStartState();
    fake::platform.desktopWidth = GetParam().width;
    fake::platform.desktopHeight = GetParam().height;
    EXPECT_EXIT(
        {
            reportAtExit();
            startUp();
        },
        ::testing::ExitedWithCode(0),
        exitReport(0, {message("Fehler", TooSmall, platform::ButtonsOk)}));
}

TEST_P(DesktopDeathTest, AtASwitchTheProgramEndsWithTheMessage) {
    fake::reset();
    restoreShellStartState();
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
        exitReport(1, {message("Fehler", TooSmall, platform::ButtonsOk)}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopDeathTest, ::testing::ValuesIn(tooSmall),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsDeathTest, FailureShowsTheMessageAndEndsWithCodeZero) {
    fake::reset();
    restoreShellStartState();
    fake::platform.graphicsWorks = false;
    EXPECT_EXIT(
        {
            reportAtExit();
            startUp();
        },
        ::testing::ExitedWithCode(0),
        exitReport(0, {message("Fehler",
                               "DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden.",
                               platform::ButtonsOk)}));
}

} // namespace
