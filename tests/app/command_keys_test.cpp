// M and the left-Alt commands act once per press, on the frame in which the
// combination is first seen down; only a read that succeeded can see it
// released again.
#include <gtest/gtest.h>

#include <optional>

#include <ostream>

#include <string>
#include <tuple>

#include "app/controls.h"
#include "app/display.h"
#include "app/menu.h"
#include "game/particles.h"
#include "game/state.h"
#include "platform/window.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;

struct CommandKey {
    const char* name;
    platform::ScanCode first;
    std::optional<platform::ScanCode> second; // none for a single key
    void (*arm)();                            // readies the state so that the command shows
    int32_t (*observe)();                     // changes in every frame in which the command acted
};

void PrintTo(const CommandKey& c, std::ostream* os) {
    *os << c.name;
}

void nothingToArm() {}
void armLevel() {
    state.game.level = 9;
}
int32_t windowsOpened() {
    return static_cast<int32_t>(fake::platform.windows.size());
}
int32_t messagesShown() {
    return static_cast<int32_t>(fake::platform.messages.size());
}
int32_t soundSetting() {
    return state.game.soundOn;
}
int32_t levelSetting() {
    return state.game.level;
}

const CommandKey commandKeys[] = {
    {"AltF", KeyLeftAlt, KeyF, nothingToArm, windowsOpened},
    {"AltB", KeyLeftAlt, KeyB, armLevel, levelSetting},
    {"AltQ", KeyLeftAlt, KeyQ, nothingToArm, messagesShown},
    {"M", KeyM, std::nullopt, nothingToArm, soundSetting},
};

// One letter per frame: D held, U up, with a read that succeeds; d held, u up,
// with a read that fails. Expected: 1 in each frame in which the command acts.
struct Script {
    const char* name;
    const char* frames;
    const char* acts;
};

void PrintTo(const Script& c, std::ostream* os) {
    *os << c.name;
}

const Script scripts[] = {
    {"HeldSixFrames", "DDDDDD", "100000"},
    {"PressedTwice", "DDUDD", "10010"},
    {"HeldThroughFailedReads", "DdddDD", "100000"},
    {"ReleaseSeenOnlyByAFailedReadDoesNotRearm", "DuuD", "1000"},
    {"ReleaseSeenByASucceedingReadRearms", "DuuUD", "10001"},
    {"FirstReadFails", "dD", "01"},
};

class OncePerPress : public ShellTest,
                     public ::testing::WithParamInterface<std::tuple<CommandKey, Script>> {};

TEST_P(OncePerPress, ActsOnlyWhenFirstSeenDown) {
    const CommandKey& key = std::get<0>(GetParam());
    const Script& script = std::get<1>(GetParam());
    std::string acts;
    for (const char* f = script.frames; *f != '\0'; ++f) {
        const bool down = *f == 'D' || *f == 'd';
        fake::platform.keys[size_t(key.first)] = down;
        if (key.second) {
            fake::platform.keys[size_t(*key.second)] = down;
        }
        fake::platform.keyboardFails = *f == 'd' || *f == 'u';
        key.arm();
        const int32_t before = key.observe();
        frame();
        acts += key.observe() != before ? '1' : '0';
    }
    EXPECT_EQ(acts, script.acts);
}

INSTANTIATE_TEST_SUITE_P(Commands, OncePerPress,
                         ::testing::Combine(::testing::ValuesIn(commandKeys),
                                            ::testing::ValuesIn(scripts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class CommandKeys : public ShellTest {};

TEST_F(CommandKeys, HeldAltFSwitchesOnceAcrossTheReadsThatFailAfterTheSwitch) {
    fake::platform.readsFailingAfterOpen = 2;
    hold({KeyLeftAlt, KeyF});
    frames(10);
    EXPECT_EQ(fake::platform.windows.size(), 2u);
    EXPECT_FALSE(state.shell.windowedMode);
    releaseAll();
    frames(3);
    hold({KeyLeftAlt, KeyF});
    frames(10);
    EXPECT_EQ(fake::platform.windows.size(), 3u);
    EXPECT_TRUE(state.shell.windowedMode);
}

TEST_F(CommandKeys, HeldAltQAsksOnceAfterNoWhileTheBoxHadTheFocus) {
    fake::platform.readsFailingAfterMessage = 3;
    hold({KeyLeftAlt, KeyQ});
    frames(10);
    ASSERT_EQ(fake::platform.messages.size(), 1u);
    EXPECT_EQ(fake::platform.messages[0].text, "Quit?");
}

TEST_F(CommandKeys, MHeldForThreeFramesSwitchesTheSoundOnceAndTheMarkFollows) {
    hold({KeyM});
    frames(3);
    EXPECT_EQ(state.game.soundOn, 0);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 0);
    release({KeyM});
    frame();
    hold({KeyM});
    frames(2);
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 1);
}

TEST_F(CommandKeys, AltCommandsAndMActWhilePaused) {
    startGame();
    press({KeyP});
    ASSERT_EQ(state.game.paused, 1);
    press({KeyM});
    EXPECT_EQ(state.game.soundOn, 0);
    press({KeyLeftAlt, KeyF});
    EXPECT_FALSE(state.shell.windowedMode);
    press({KeyLeftAlt, KeyQ});
    EXPECT_EQ(fake::platform.messages.size(), 1u);
}

TEST_F(CommandKeys, EveryStepOfOneReadingSeesTheSnapshotTakenBeforeTheSwitch) {
    hold({KeyLeftAlt, KeyF, KeyM, KeyLeft});
    frame();
    EXPECT_FALSE(state.shell.windowedMode);
    EXPECT_EQ(state.game.soundOn, 0);
    EXPECT_EQ(state.game.ControlLatches.moveLeft, 1);
}

void fillWellAndPanel() {
    state.game.WellGrid[0][11] = 3;
    state.game.WellGrid[5][7] = 1;
    state.game.score = 120;
    state.game.level = 4;
    state.game.gemsCleared = 9;
}

bool wellIsEmpty() {
    for (int32_t col = 0; col < game::WellColumns; ++col) {
        for (int32_t row = 0; row < game::WellRows; ++row) {
            if (state.game.WellGrid[col][row] != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(CommandKeys, AltBEmptiesTheWellAndResetsTheGame) {
    startGame();
    press({KeyP});
    fillWellAndPanel();
    press({KeyLeftAlt, KeyB});
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_TRUE(wellIsEmpty());
    EXPECT_TRUE(bothBlocksEmpty());
    EXPECT_EQ(state.game.ParticleList.count, 0);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.level, 1);
    EXPECT_EQ(state.game.paused, 0);
    for (int32_t col = 0; col < game::WellColumns; ++col) {
        EXPECT_EQ(state.game.WellGrid[col][game::FloorRow], game::Floor);
    }
}

} // namespace
