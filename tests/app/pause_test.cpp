// The pause key, the pause menu command, and the Pause check mark, which
// shows the pause on every path that starts or ends it.
#include <gtest/gtest.h>

#include <ostream>

#include "app/controls.h"
#include "app/menu.h"
#include "game/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;

class Pause : public ShellTest {};

TEST_F(Pause, PAtTheTitleDoesNothing) {
    hold({KeyP});
    frames(5);
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
    EXPECT_EQ(fake::checkMark(CmdPause), 0);
}

TEST_F(Pause, PHeldWhileAGameStartsPausesItInTheFrameAfterTheStart) {
    hold({KeyP, KeyS});
    frame();
    ASSERT_GT(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.paused, 0);
    frame();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
}

TEST_F(Pause, PHeldForManyFramesTogglesOnce) {
    startGame();
    hold({KeyP});
    frames(20);
    EXPECT_EQ(state.game.paused, 1);
    release({KeyP});
    frames(3);
    EXPECT_EQ(state.game.paused, 1);
    press({KeyP});
    EXPECT_EQ(state.game.paused, 0);
}

TEST_F(Pause, PauseLatchHoldsItsValueAtTheTitle) {
    startGame();
    hold({KeyP});
    frames(2);
    ASSERT_EQ(state.game.ControlLatches.pause, 2);
    choose(CmdBackToTitle);
    frame();
    release({KeyP});
    frames(3);
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.ControlLatches.pause, 2);
}

TEST_F(Pause, MenuPauseActsAtTheTitleToo) {
    choose(CmdPause);
    frame();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    choose(CmdPause);
    frame();
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(fake::checkMark(CmdPause), 0);
}

TEST_F(Pause, MarkFollowsWithinTheKeyboardReadingItself) {
    startGame();
    hold({KeyP});
    readControls();
    ASSERT_EQ(state.game.paused, 1);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    hold({KeyLeftAlt, KeyB});
    readControls();
    ASSERT_EQ(state.game.paused, 0);
    EXPECT_EQ(fake::checkMark(CmdPause), 0);
}

void pauseByKey() {
    press({KeyP});
}
void pauseByMenu() {
    choose(CmdPause);
    frame();
}
void backToTitleByKeys() {
    press({KeyLeftAlt, KeyB});
}
void pauseInFullDesktop() {
    press({KeyLeftAlt, KeyF});
    press({KeyP});
    press({KeyLeftAlt, KeyF});
}
void resumeByStartKeyIsFrozen() {
    press({KeyS});
}

struct MarkCase {
    const char* name;
    int32_t pausedBefore;
    void (*action)();
    int32_t pausedAfter;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

const MarkCase markCases[] = {
    {"PKeyPauses", 0, pauseByKey, 1},
    {"PKeyResumes", 1, pauseByKey, 0},
    {"MenuPauses", 0, pauseByMenu, 1},
    {"MenuResumes", 1, pauseByMenu, 0},
    {"MenuStartBeginsAnUnpausedGame", 1, startGame, 0},
    {"AltBLeavesThePause", 1, backToTitleByKeys, 0},
    {"StartKeyIsFrozenWhilePaused", 1, resumeByStartKeyIsFrozen, 1},
    {"PausedInFullDesktopShowsAfterSwitchingBack", 0, pauseInFullDesktop, 1},
};

class PauseMark : public ShellTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PauseMark, FollowsPausedAfterEveryPath) {
    startGame();
    if (GetParam().pausedBefore == 1) {
        pauseByKey();
    }
    ASSERT_EQ(state.game.paused, GetParam().pausedBefore);
    ASSERT_EQ(fake::checkMark(CmdPause), GetParam().pausedBefore);
    GetParam().action();
    EXPECT_EQ(state.game.paused, GetParam().pausedAfter);
    EXPECT_EQ(fake::checkMark(CmdPause), GetParam().pausedAfter);
}

INSTANTIATE_TEST_SUITE_P(Paths, PauseMark, ::testing::ValuesIn(markCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
