// Gamepads as a second way to hold the control groups: every button and
// direction, the stick's half travel, keys and buttons together, Start at
// the title and in a game, Back, pads that go away, several pads at once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/controls.h"
#include "app/gamepad_controls.h"
#include "app/menu.h"
#include "game/state.h"
#include "platform/gamepad.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;
using Latch = int32_t game::ControlLatchRecord::*;

constexpr int32_t NoButton = -1;

// The title with pad 0 connected and nothing held.
class Gamepad : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        fake::platform.pads[0].connected = true;
    }
};

void holdButton(int32_t pad, int32_t button, bool down) {
    fake::platform.pads[pad].buttons[button] = down;
}

void tiltStick(int32_t pad, int32_t axis, int32_t value) {
    fake::platform.pads[pad].axes[axis] = value;
}

const Latch playLatches[] = {
    &game::ControlLatchRecord::moveLeft, &game::ControlLatchRecord::moveRight,
    &game::ControlLatchRecord::drop,     &game::ControlLatchRecord::rotateCcw,
    &game::ControlLatchRecord::rotateCw, &game::ControlLatchRecord::start,
    &game::ControlLatchRecord::pause,
};

// The one latch that was pressed, nullptr for none, checked against all.
void expectOnlyPressed(Latch pressed) {
    for (Latch latch : playLatches) {
        EXPECT_EQ(game::ControlLatches.*latch, latch == pressed ? 1 : 0);
    }
}

struct PadInput {
    const char* name;
    int32_t button; // NoButton: the stick alone
    int32_t axis, value;
    Latch latch; // nullptr: no latch
};

void PrintTo(const PadInput& c, std::ostream* os) {
    *os << c.name;
}

const PadInput padInputs[] = {
    {"PadLeft", platform::PadLeft, 0, 0, &game::ControlLatchRecord::moveLeft},
    {"PadRight", platform::PadRight, 0, 0, &game::ControlLatchRecord::moveRight},
    {"PadDown", platform::PadDown, 0, 0, &game::ControlLatchRecord::drop},
    {"PadUp", platform::PadUp, 0, 0, nullptr},
    {"South", platform::PadSouth, 0, 0, &game::ControlLatchRecord::rotateCw},
    {"East", platform::PadEast, 0, 0, &game::ControlLatchRecord::rotateCcw},
    {"StartAtTheTitle", platform::PadStart, 0, 0, &game::ControlLatchRecord::start},
    {"Back", platform::PadBack, 0, 0, nullptr},
    {"StickFullLeft", NoButton, platform::PadStickX, -32768, &game::ControlLatchRecord::moveLeft},
    {"StickFullRight", NoButton, platform::PadStickX, 32767, &game::ControlLatchRecord::moveRight},
    {"StickFullDown", NoButton, platform::PadStickY, 32767, &game::ControlLatchRecord::drop},
    {"StickFullUp", NoButton, platform::PadStickY, -32768, nullptr},
    {"StickHalfRight", NoButton, platform::PadStickX, 16384, nullptr},
    {"StickPastHalfRight", NoButton, platform::PadStickX, 16385,
     &game::ControlLatchRecord::moveRight},
    {"StickHalfLeft", NoButton, platform::PadStickX, -16384, nullptr},
    {"StickPastHalfLeft", NoButton, platform::PadStickX, -16385,
     &game::ControlLatchRecord::moveLeft},
    {"StickHalfDown", NoButton, platform::PadStickY, 16384, nullptr},
    {"StickPastHalfDown", NoButton, platform::PadStickY, 16385, &game::ControlLatchRecord::drop},
};

class PadMap : public Gamepad, public ::testing::WithParamInterface<PadInput> {};

TEST_P(PadMap, InputPressesItsLatchAndNoOtherOnce) {
    const PadInput& in = GetParam();
    if (in.button != NoButton) {
        holdButton(0, in.button, true);
    }
    tiltStick(0, in.axis, in.value);
    readControls();
    expectOnlyPressed(in.latch);
    readControls();
    if (in.latch != nullptr) {
        EXPECT_EQ(game::ControlLatches.*in.latch, 2);
    }
    fake::platform.pads[0] = {true, {}, {}};
    readControls();
    expectOnlyPressed(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PadMap, ::testing::ValuesIn(padInputs),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyAndButton {
    const char* name;
    int32_t key, button;
    Latch latch;
};

void PrintTo(const KeyAndButton& c, std::ostream* os) {
    *os << c.name;
}

const KeyAndButton keysAndButtons[] = {
    {"Left", KeyLeft, platform::PadLeft, &game::ControlLatchRecord::moveLeft},
    {"Right", KeyRight, platform::PadRight, &game::ControlLatchRecord::moveRight},
    {"Down", KeyDown, platform::PadDown, &game::ControlLatchRecord::drop},
    {"ZAndEast", KeyZ, platform::PadEast, &game::ControlLatchRecord::rotateCcw},
    {"SpaceAndSouth", KeySpace, platform::PadSouth, &game::ControlLatchRecord::rotateCw},
    {"ReturnAndStart", KeyReturn, platform::PadStart, &game::ControlLatchRecord::start},
};

class KeyWithButton : public Gamepad, public ::testing::WithParamInterface<KeyAndButton> {};

TEST_P(KeyWithButton, BothInOneFrameAreOnePress) {
    const KeyAndButton& c = GetParam();
    hold({c.key});
    holdButton(0, c.button, true);
    readControls();
    EXPECT_EQ(game::ControlLatches.*c.latch, 1);
    readControls();
    EXPECT_EQ(game::ControlLatches.*c.latch, 2);
}

TEST_P(KeyWithButton, EitherHeldKeepsTheGroupHeld) {
    const KeyAndButton& c = GetParam();
    hold({c.key});
    readControls();
    holdButton(0, c.button, true);
    readControls();
    EXPECT_EQ(game::ControlLatches.*c.latch, 2);
    release({c.key});
    readControls();
    EXPECT_EQ(game::ControlLatches.*c.latch, 2);
    holdButton(0, c.button, false);
    readControls();
    EXPECT_EQ(game::ControlLatches.*c.latch, 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, KeyWithButton, ::testing::ValuesIn(keysAndButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gamepad, StartBeginsAGameThatTheSameHeldPressDoesNotPause) {
    holdButton(0, platform::PadStart, true);
    frame();
    ASSERT_GT(game::GamePhase, game::Title);
    frames(10);
    EXPECT_EQ(game::paused, 0);
    EXPECT_EQ(game::ControlLatches.pause, 0);
}

TEST_F(Gamepad, StartInAGamePausesOncePerPress) {
    startGame();
    holdButton(0, platform::PadStart, true);
    frame();
    EXPECT_EQ(game::paused, 1);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    frames(5);
    EXPECT_EQ(game::paused, 1);
    holdButton(0, platform::PadStart, false);
    frame();
    EXPECT_EQ(game::paused, 1);
    EXPECT_EQ(game::ControlLatches.pause, 0);
    holdButton(0, platform::PadStart, true);
    frame();
    EXPECT_EQ(game::paused, 0);
    EXPECT_GT(game::GamePhase, game::Title);
}

TEST_F(Gamepad, StartAndPTogetherAreOnePauseKey) {
    startGame();
    hold({KeyP});
    frame();
    ASSERT_EQ(game::paused, 1);
    holdButton(0, platform::PadStart, true);
    frame();
    release({KeyP});
    frame();
    EXPECT_EQ(game::paused, 1);
    EXPECT_EQ(game::ControlLatches.pause, 2);
    holdButton(0, platform::PadStart, false);
    frame();
    EXPECT_EQ(game::ControlLatches.pause, 0);
    EXPECT_EQ(game::paused, 1);
}

TEST_F(Gamepad, StartHeldOnIntoTheTitleBeginsNoGameThere) {
    startGame();
    holdButton(0, platform::PadStart, true);
    frame();
    ASSERT_EQ(game::paused, 1);
    press({KeyLeftAlt, KeyB});
    ASSERT_EQ(game::GamePhase, game::Title);
    frames(5);
    EXPECT_EQ(game::GamePhase, game::Title);
    EXPECT_EQ(game::ControlLatches.start, 0);
    holdButton(0, platform::PadStart, false);
    frame();
    holdButton(0, platform::PadStart, true);
    frame();
    EXPECT_GT(game::GamePhase, game::Title);
}

TEST_F(Gamepad, BackTogglesTheSoundOncePerPress) {
    holdButton(0, platform::PadBack, true);
    frames(3);
    EXPECT_EQ(game::soundOn, 0);
    EXPECT_EQ(fake::checkMark(CmdMusicOnOff), 0);
    holdButton(0, platform::PadBack, false);
    frame();
    holdButton(0, platform::PadBack, true);
    frame();
    EXPECT_EQ(game::soundOn, 1);
    EXPECT_EQ(fake::checkMark(CmdMusicOnOff), 1);
}

TEST_F(Gamepad, BackAndMTogetherAreOnePress) {
    holdButton(0, platform::PadBack, true);
    frame();
    hold({KeyM});
    frame();
    holdButton(0, platform::PadBack, false);
    frame();
    EXPECT_EQ(game::soundOn, 0);
}

TEST_F(Gamepad, PadRemovedWhileHeldLetsTheLatchUp) {
    startGame();
    holdButton(0, platform::PadLeft, true);
    tiltStick(0, platform::PadStickY, 32767);
    readControls();
    readControls();
    ASSERT_EQ(game::ControlLatches.moveLeft, 2);
    ASSERT_EQ(game::ControlLatches.drop, 2);
    fake::platform.pads[0].connected = false;
    readControls();
    EXPECT_EQ(game::ControlLatches.moveLeft, 0);
    EXPECT_EQ(game::ControlLatches.drop, 0);
    fake::platform.pads[0].connected = true;
    readControls();
    EXPECT_EQ(game::ControlLatches.moveLeft, 1);
}

TEST_F(Gamepad, PadRemovedWhileStartHeldLetsThePauseLatchUp) {
    startGame();
    holdButton(0, platform::PadStart, true);
    frames(2);
    ASSERT_EQ(game::ControlLatches.pause, 2);
    fake::platform.pads[0].connected = false;
    frame();
    EXPECT_EQ(game::ControlLatches.pause, 0);
    EXPECT_EQ(game::paused, 1);
}

TEST_F(Gamepad, TwoPadsHoldTheirOwnGroups) {
    fake::platform.pads[3].connected = true;
    holdButton(0, platform::PadLeft, true);
    holdButton(3, platform::PadSouth, true);
    readControls();
    EXPECT_EQ(game::ControlLatches.moveLeft, 1);
    EXPECT_EQ(game::ControlLatches.rotateCw, 1);
    EXPECT_EQ(game::ControlLatches.moveRight, 0);
}

TEST_F(Gamepad, TwoPadsInOneGroupAreOneHold) {
    fake::platform.pads[1].connected = true;
    holdButton(0, platform::PadRight, true);
    readControls();
    tiltStick(1, platform::PadStickX, 20000);
    readControls();
    EXPECT_EQ(game::ControlLatches.moveRight, 2);
    holdButton(0, platform::PadRight, false);
    readControls();
    EXPECT_EQ(game::ControlLatches.moveRight, 2);
    fake::platform.pads[1].connected = false;
    readControls();
    EXPECT_EQ(game::ControlLatches.moveRight, 0);
}

} // namespace
