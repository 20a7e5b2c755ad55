// Gamepads as a second way to hold the control groups: every button and
// direction, the stick's half travel, keys and buttons together, Start at
// the title and in a game, Back, pads that go away, several pads at once.
#include <gtest/gtest.h>

#include <optional>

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

using platform::PadAxis;
using platform::PadButton;

constexpr std::nullopt_t NoButton = std::nullopt;

// The title with pad 0 connected and nothing held.
class Gamepad : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        fake::platform.pads[0].connected = true;
    }
};

void holdButton(int32_t pad, PadButton button, bool down) {
    fake::platform.pads[pad].buttons[size_t(button)] = down;
}

void tiltStick(int32_t pad, PadAxis axis, int32_t value) {
    fake::platform.pads[pad].axes[size_t(axis)] = value;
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
        EXPECT_EQ(state.game.ControlLatches.*latch, latch == pressed ? 1 : 0);
    }
}

struct PadInput {
    const char* name;
    std::optional<PadButton> button; // NoButton: the stick alone
    PadAxis axis;
    int32_t value;
    Latch latch; // nullptr: no latch
};

void PrintTo(const PadInput& c, std::ostream* os) {
    *os << c.name;
}

const PadInput padInputs[] = {
    {"PadLeft", PadButton::Left, PadAxis::StickX, 0, &game::ControlLatchRecord::moveLeft},
    {"PadRight", PadButton::Right, PadAxis::StickX, 0, &game::ControlLatchRecord::moveRight},
    {"PadDown", PadButton::Down, PadAxis::StickX, 0, &game::ControlLatchRecord::drop},
    {"PadUp", PadButton::Up, PadAxis::StickX, 0, nullptr},
    {"South", PadButton::South, PadAxis::StickX, 0, &game::ControlLatchRecord::rotateCw},
    {"East", PadButton::East, PadAxis::StickX, 0, &game::ControlLatchRecord::rotateCcw},
    {"StartAtTheTitle", PadButton::Start, PadAxis::StickX, 0, &game::ControlLatchRecord::start},
    {"Back", PadButton::Back, PadAxis::StickX, 0, nullptr},
    {"StickFullLeft", NoButton, PadAxis::StickX, -32768, &game::ControlLatchRecord::moveLeft},
    {"StickFullRight", NoButton, PadAxis::StickX, 32767, &game::ControlLatchRecord::moveRight},
    {"StickFullDown", NoButton, PadAxis::StickY, 32767, &game::ControlLatchRecord::drop},
    {"StickFullUp", NoButton, PadAxis::StickY, -32768, nullptr},
    {"StickHalfRight", NoButton, PadAxis::StickX, 16384, nullptr},
    {"StickPastHalfRight", NoButton, PadAxis::StickX, 16385, &game::ControlLatchRecord::moveRight},
    {"StickHalfLeft", NoButton, PadAxis::StickX, -16384, nullptr},
    {"StickPastHalfLeft", NoButton, PadAxis::StickX, -16385, &game::ControlLatchRecord::moveLeft},
    {"StickHalfDown", NoButton, PadAxis::StickY, 16384, nullptr},
    {"StickPastHalfDown", NoButton, PadAxis::StickY, 16385, &game::ControlLatchRecord::drop},
};

class PadMap : public Gamepad, public ::testing::WithParamInterface<PadInput> {};

TEST_P(PadMap, InputPressesItsLatchAndNoOtherOnce) {
    const PadInput& in = GetParam();
    if (in.button) {
        holdButton(0, *in.button, true);
    }
    tiltStick(0, in.axis, in.value);
    readControls();
    expectOnlyPressed(in.latch);
    readControls();
    if (in.latch != nullptr) {
        EXPECT_EQ(state.game.ControlLatches.*in.latch, 2);
    }
    fake::platform.pads[0] = {true, {}, {}};
    readControls();
    expectOnlyPressed(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PadMap, ::testing::ValuesIn(padInputs),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyAndButton {
    const char* name;
    platform::ScanCode key;
    PadButton button;
    Latch latch;
};

void PrintTo(const KeyAndButton& c, std::ostream* os) {
    *os << c.name;
}

const KeyAndButton keysAndButtons[] = {
    {"Left", KeyLeft, PadButton::Left, &game::ControlLatchRecord::moveLeft},
    {"Right", KeyRight, PadButton::Right, &game::ControlLatchRecord::moveRight},
    {"Down", KeyDown, PadButton::Down, &game::ControlLatchRecord::drop},
    {"ZAndEast", KeyZ, PadButton::East, &game::ControlLatchRecord::rotateCcw},
    {"SpaceAndSouth", KeySpace, PadButton::South, &game::ControlLatchRecord::rotateCw},
    {"ReturnAndStart", KeyReturn, PadButton::Start, &game::ControlLatchRecord::start},
};

class KeyWithButton : public Gamepad, public ::testing::WithParamInterface<KeyAndButton> {};

TEST_P(KeyWithButton, BothInOneFrameAreOnePress) {
    const KeyAndButton& c = GetParam();
    hold({c.key});
    holdButton(0, c.button, true);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*c.latch, 1);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*c.latch, 2);
}

TEST_P(KeyWithButton, EitherHeldKeepsTheGroupHeld) {
    const KeyAndButton& c = GetParam();
    hold({c.key});
    readControls();
    holdButton(0, c.button, true);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*c.latch, 2);
    release({c.key});
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*c.latch, 2);
    holdButton(0, c.button, false);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.*c.latch, 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, KeyWithButton, ::testing::ValuesIn(keysAndButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gamepad, StartBeginsAGameThatTheSameHeldPressDoesNotPause) {
    holdButton(0, PadButton::Start, true);
    frame();
    ASSERT_GT(state.game.GamePhase, game::Title);
    frames(10);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
}

TEST_F(Gamepad, StartInAGamePausesOncePerPress) {
    startGame();
    holdButton(0, PadButton::Start, true);
    frame();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(fake::checkMark(CmdPause), 1);
    frames(5);
    EXPECT_EQ(state.game.paused, 1);
    holdButton(0, PadButton::Start, false);
    frame();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
    holdButton(0, PadButton::Start, true);
    frame();
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_GT(state.game.GamePhase, game::Title);
}

TEST_F(Gamepad, StartAndPTogetherAreOnePauseKey) {
    startGame();
    hold({KeyP});
    frame();
    ASSERT_EQ(state.game.paused, 1);
    holdButton(0, PadButton::Start, true);
    frame();
    release({KeyP});
    frame();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(state.game.ControlLatches.pause, 2);
    holdButton(0, PadButton::Start, false);
    frame();
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
    EXPECT_EQ(state.game.paused, 1);
}

TEST_F(Gamepad, StartHeldOnIntoTheTitleBeginsNoGameThere) {
    startGame();
    holdButton(0, PadButton::Start, true);
    frame();
    ASSERT_EQ(state.game.paused, 1);
    press({KeyLeftAlt, KeyB});
    ASSERT_EQ(state.game.GamePhase, game::Title);
    frames(5);
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.ControlLatches.start, 0);
    holdButton(0, PadButton::Start, false);
    frame();
    holdButton(0, PadButton::Start, true);
    frame();
    EXPECT_GT(state.game.GamePhase, game::Title);
}

TEST_F(Gamepad, BackTogglesTheSoundOncePerPress) {
    holdButton(0, PadButton::Back, true);
    frames(3);
    EXPECT_EQ(state.game.soundOn, 0);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 0);
    holdButton(0, PadButton::Back, false);
    frame();
    holdButton(0, PadButton::Back, true);
    frame();
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 1);
}

TEST_F(Gamepad, BackAndMTogetherAreOnePress) {
    holdButton(0, PadButton::Back, true);
    frame();
    hold({KeyM});
    frame();
    holdButton(0, PadButton::Back, false);
    frame();
    EXPECT_EQ(state.game.soundOn, 0);
}

TEST_F(Gamepad, PadRemovedWhileHeldLetsTheLatchUp) {
    startGame();
    holdButton(0, PadButton::Left, true);
    tiltStick(0, PadAxis::StickY, 32767);
    readControls();
    readControls();
    ASSERT_EQ(state.game.ControlLatches.moveLeft, 2);
    ASSERT_EQ(state.game.ControlLatches.drop, 2);
    fake::platform.pads[0].connected = false;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 0);
    EXPECT_EQ(state.game.ControlLatches.drop, 0);
    fake::platform.pads[0].connected = true;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 1);
}

TEST_F(Gamepad, PadRemovedWhileStartHeldLetsThePauseLatchUp) {
    startGame();
    holdButton(0, PadButton::Start, true);
    frames(2);
    ASSERT_EQ(state.game.ControlLatches.pause, 2);
    fake::platform.pads[0].connected = false;
    frame();
    EXPECT_EQ(state.game.ControlLatches.pause, 0);
    EXPECT_EQ(state.game.paused, 1);
}

TEST_F(Gamepad, TwoPadsHoldTheirOwnGroups) {
    fake::platform.pads[3].connected = true;
    holdButton(0, PadButton::Left, true);
    holdButton(3, PadButton::South, true);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 1);
    EXPECT_EQ(state.game.ControlLatches.rotateCw, 1);
    EXPECT_EQ(state.game.ControlLatches.moveRight, 0);
}

TEST_F(Gamepad, TwoPadsInOneGroupAreOneHold) {
    fake::platform.pads[1].connected = true;
    holdButton(0, PadButton::Right, true);
    readControls();
    tiltStick(1, PadAxis::StickX, 20000);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveRight, 2);
    holdButton(0, PadButton::Right, false);
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveRight, 2);
    fake::platform.pads[1].connected = false;
    readControls();
    EXPECT_EQ(state.game.ControlLatches.moveRight, 0);
}

} // namespace
