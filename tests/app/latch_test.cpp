// Presses made out of key states: the latch rule, the key map and its
// groups, failed reads, and what a pause freezes.
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "app/controls.h"
#include "app/frame_loop.h"
#include "game/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;
using Latch = int32_t game::ControlLatchRecord::*;

struct LatchStep {
    int32_t before, down, after;
};

void PrintTo(const LatchStep& c, std::ostream* os) {
    *os << c.before << " down " << c.down;
}

class UpdateLatch : public ::testing::TestWithParam<LatchStep> {};

TEST_P(UpdateLatch, StepsOnce) {
    int32_t latch = GetParam().before;
    updateLatch(latch, GetParam().down);
    EXPECT_EQ(latch, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Rule, UpdateLatch,
                         ::testing::Values(LatchStep{0, 0, 0}, LatchStep{0, 1, 1},
                                           LatchStep{1, 1, 2}, LatchStep{2, 1, 2},
                                           LatchStep{1, 0, 0}, LatchStep{2, 0, 0}));

class Controls : public shell_test::ShellTest {};

TEST_F(Controls, LeftHeldFiveFramesReadsOneThenTwoThenZero) {
    std::vector<int32_t> seen;
    hold({KeyLeft});
    for (int32_t i = 0; i < 5; ++i) {
        frame();
        seen.push_back(state.game.ControlLatches.moveLeft);
    }
    releaseAll();
    frame();
    seen.push_back(state.game.ControlLatches.moveLeft);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 2, 2, 2, 0}));
}

struct KeyCase {
    const char* name;
    platform::ScanCode code;
    Latch latch;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyCase keyMap[] = {
    {"Down", KeyDown, &game::ControlLatchRecord::drop},
    {"Left", KeyLeft, &game::ControlLatchRecord::moveLeft},
    {"Right", KeyRight, &game::ControlLatchRecord::moveRight},
    {"Y", KeyY, &game::ControlLatchRecord::rotateCcw},
    {"Z", KeyZ, &game::ControlLatchRecord::rotateCcw},
    {"X", KeyX, &game::ControlLatchRecord::rotateCw},
    {"Space", KeySpace, &game::ControlLatchRecord::rotateCw},
    {"S", KeyS, &game::ControlLatchRecord::start},
    {"Return", KeyReturn, &game::ControlLatchRecord::start},
};

const Latch playLatches[] = {
    &game::ControlLatchRecord::moveLeft, &game::ControlLatchRecord::moveRight,
    &game::ControlLatchRecord::drop,     &game::ControlLatchRecord::rotateCcw,
    &game::ControlLatchRecord::rotateCw, &game::ControlLatchRecord::start,
    &game::ControlLatchRecord::pause,
};

class KeyMap : public shell_test::ShellTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMap, KeyPressesItsLatchAndNoOther) {
    hold({GetParam().code});
    readControls();
    for (Latch latch : playLatches) {
        EXPECT_EQ(state.game.ControlLatches.*latch, latch == GetParam().latch ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMap, ::testing::ValuesIn(keyMap),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, UnmappedKeysDoNothing) {
    // Up arrow, right Alt with F, B and Q, the letters beside the mapped ones.
    using platform::ScanCode;
    hold({ScanCode::Up, ScanCode::RightAlt, KeyF, KeyB, KeyQ, ScanCode::U, ScanCode::C,
          ScanCode::LeftBracket});
    frames(3);
    for (Latch latch : playLatches) {
        EXPECT_EQ(state.game.ControlLatches.*latch, 0);
    }
    EXPECT_EQ(fake::platform.windows.size(), 1u);
    EXPECT_TRUE(fake::platform.messages.empty());
    EXPECT_EQ(state.game.soundOn, 1);
}

struct GroupCase {
    const char* name;
    platform::ScanCode first, second;
    Latch latch;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

const GroupCase groups[] = {
    {"RotateLeft", KeyY, KeyZ, &game::ControlLatchRecord::rotateCcw},
    {"RotateRight", KeyX, KeySpace, &game::ControlLatchRecord::rotateCw},
    {"Start", KeyS, KeyReturn, &game::ControlLatchRecord::start},
};

class KeyGroup : public shell_test::ShellTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(KeyGroup, BothKeysInOneFrameAreOnePress) {
    const GroupCase& g = GetParam();
    hold({g.first, g.second});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 1);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 2);
}

TEST_P(KeyGroup, SecondKeyWhileFirstHeldIsNoNewPress) {
    const GroupCase& g = GetParam();
    hold({g.first});
    readControls();
    hold({g.second});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 2);
    release({g.first});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 2);
    release({g.second});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 0);
    hold({g.second});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*g.latch, 1);
}

INSTANTIATE_TEST_SUITE_P(Groups, KeyGroup, ::testing::ValuesIn(groups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, FailedReadDropsThePauseLatchSoAHeldPTogglesAgain) {
    startGame();
    hold({KeyP});
    frames(2);
    ASSERT_EQ(state.game.paused, 1);
    ASSERT_EQ(state.game.ControlLatches.pause, 2);
    fake::platform.keyboardFails = true;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
    EXPECT_EQ(state.game.paused, 1);
    fake::platform.keyboardFails = false;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.pause, 1);
    EXPECT_EQ(state.game.paused, 0);
}

TEST_F(Controls, FailedReadWhilePlayingSetsMovementLatchesToZero) {
    hold({KeyLeft, KeyDown});
    readControls();
    readControls();
    fake::platform.keyboardFails = true;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 0);
    EXPECT_EQ(state.game.ControlLatches.drop, 0);
    fake::platform.keyboardFails = false;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 1);
}

TEST_F(Controls, PauseFreezesStartAndClearsTheFiveMovementLatches) {
    startGame();
    hold({KeyLeft, KeyRight, KeyDown, KeyY, KeyX, KeyS});
    readControls();
    hold({KeyP});
    frame();
    ASSERT_EQ(state.game.paused, 1);
    for (Latch latch : playLatches) {
        if (latch != &game::ControlLatchRecord::start &&
            latch != &game::ControlLatchRecord::pause) {
            EXPECT_EQ(state.game.ControlLatches.*latch, 0);
        }
    }
    // start keeps its value from before the pause while S goes up and down.
    const int32_t startBefore = state.game.ControlLatches.start;
    release({KeyS});
    frame();
    EXPECT_EQ(state.game.ControlLatches.start, startBefore);
    release({KeyP});
    frame();
    EXPECT_EQ(state.game.ControlLatches.start, startBefore);
    // Ending the pause: the movement keys still held count as fresh presses.
    hold({KeyP});
    frame();
    ASSERT_EQ(state.game.paused, 0);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 1);
}

} // namespace
