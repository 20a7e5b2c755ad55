// The menu commands, the close request and the quit question.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/controls.h"
#include "app/display.h"
#include "app/menu.h"
#include "app/start_up.h"
#include "app/window_events.h"
#include "game/state.h"
#include "platform/window.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace app;
using namespace shell_test;

class MenuCommands : public ShellTest {};

TEST_F(MenuCommands, StartBeginsAGameFromTheTitleInTheSameFrame) {
    choose(CmdStart);
    frame();
    EXPECT_GT(state.game.GamePhase, game::NewGame);
    EXPECT_NE(state.game.NextBlock.topLeft, 0);
}

TEST_F(MenuCommands, StartRestartsARunningGame) {
    startGame();
    state.game.score = 250;
    state.game.WellGrid[3][11] = 2;
    choose(CmdStart);
    frame();
    EXPECT_GT(state.game.GamePhase, game::NewGame);
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(state.game.WellGrid[3][11], 0);
}

TEST_F(MenuCommands, BackToTitleEmptiesOnlyTheBlocks) {
    startGame();
    press({KeyP});
    state.game.WellGrid[0][11] = 3;
    state.game.score = 120;
    state.game.level = 4;
    choose(CmdBackToTitle);
    frame();
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_TRUE(bothBlocksEmpty());
    EXPECT_EQ(state.game.WellGrid[0][11], 3);
    EXPECT_EQ(state.game.score, 120);
    EXPECT_EQ(state.game.level, 4);
    EXPECT_EQ(state.game.paused, 1);
}

TEST_F(MenuCommands, FullScreenSwitchesOncePerChoice) {
    choose(CmdFullScreen);
    frames(3);
    EXPECT_FALSE(state.shell.windowedMode);
    EXPECT_EQ(fake::platform.windows.size(), 2u);
    choose(CmdFullScreen);
    frame();
    EXPECT_TRUE(state.shell.windowedMode);
    EXPECT_EQ(fake::platform.windows.size(), 3u);
}

TEST_F(MenuCommands, MusicOnOffTogglesTheSoundAndItsMark) {
    choose(CmdSoundEffectsOnOff);
    frame();
    EXPECT_EQ(state.game.soundOn, 0);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 0);
    choose(CmdSoundEffectsOnOff);
    frame();
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_EQ(fake::checkMark(CmdSoundEffectsOnOff), 1);
}

TEST_F(MenuCommands, AboutShowsTheCreditAndChangesNothing) {
    startGame();
    const int32_t phase = state.game.GamePhase;
    choose(CmdAbout);
    handleWindowEvent();
    ASSERT_EQ(fake::platform.messages.size(), 1u);
    EXPECT_EQ(fake::platform.messages[0].title, "About");
    EXPECT_EQ(fake::platform.messages[0].text, "Glintfall by the Glintfall developers");
    EXPECT_EQ(fake::platform.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(state.game.GamePhase, phase);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.soundOn, 1);
}

TEST_F(MenuCommands, QuitAnsweredNoGoesOnWithTheSameFrame) {
    startGame();
    const size_t flips = fake::platform.flipTimes.size();
    fake::platform.answers.push_back(platform::Answer::No);
    choose(CmdQuit);
    frame();
    ASSERT_EQ(fake::platform.messages.size(), 1u);
    EXPECT_EQ(fake::platform.messages[0].title, GameTitle);
    EXPECT_EQ(fake::platform.messages[0].text, "Quit?");
    EXPECT_EQ(fake::platform.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(fake::platform.flipTimes.size(), flips + 1);
    EXPECT_EQ(fake::count("releasePlatform"), 0);
}

TEST_F(MenuCommands, UnknownCommandsAndOtherEventsDoNothing) {
    for (int32_t command : {0, 6, 7, 11, 19, 21, 99, -1}) {
        choose(command);
    }
    fake::platform.events.push_back({platform::WindowEvent::Other, 0});
    frames(10);
    EXPECT_EQ(state.game.GamePhase, game::Title);
    EXPECT_EQ(state.game.paused, 0);
    EXPECT_EQ(state.game.soundOn, 1);
    EXPECT_TRUE(state.shell.windowedMode);
    EXPECT_EQ(fake::platform.windows.size(), 1u);
    EXPECT_TRUE(fake::platform.messages.empty());
    EXPECT_TRUE(fake::platform.events.empty());
}

TEST_F(MenuCommands, OneEventIsTakenPerFrame) {
    choose(CmdPause);
    choose(CmdSoundEffectsOnOff);
    handleWindowEvent();
    EXPECT_EQ(state.game.paused, 1);
    EXPECT_EQ(state.game.soundOn, 1);
    handleWindowEvent();
    EXPECT_EQ(state.game.soundOn, 0);
}

class ExitDeathTest : public ShellTest {};

TEST_F(ExitDeathTest, MenuQuitAnsweredYesEndsWithCodeZero) {
    fake::platform.answers.push_back(platform::Answer::Yes);
    choose(CmdQuit);
    EXPECT_EXIT(
        {
            reportAtExit();
            frame();
        },
        ::testing::ExitedWithCode(0),
        exitReport(1, {message(GameTitle, "Quit?", platform::Buttons::YesNo)}));
}

TEST_F(ExitDeathTest, AltQAnsweredYesEndsWithCodeZero) {
    startGame();
    fake::platform.answers.push_back(platform::Answer::Yes);
    hold({KeyLeftAlt, KeyQ});
    EXPECT_EXIT(
        {
            reportAtExit();
            frame();
        },
        ::testing::ExitedWithCode(0),
        exitReport(1, {message(GameTitle, "Quit?", platform::Buttons::YesNo)}));
}

TEST_F(ExitDeathTest, CloseRequestEndsAtOnceWithoutAQuestion) {
    startGame();
    fake::platform.events.push_back({platform::WindowEvent::Close, 0});
    EXPECT_EXIT(
        {
            reportAtExit();
            frame();
        },
        ::testing::ExitedWithCode(0), exitReport(1, {}));
}

} // namespace
