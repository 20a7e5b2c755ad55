// One frame of the game and the hosts around it: the frame runs every step
// once and shows nothing; presenting hands the composed picture over and
// shows it; the desktop host paces and flips, and stands still while the
// platform holds the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/controls.h"
#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "game/state.h"
#include "present/compose.h"
#include "state/state.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace shell_test;

class FrameLoop : public ShellTest {};

TEST_F(FrameLoop, AFrameRunsEveryStepOnceAndShowsNothing) {
    state.game.SoundCue = game::CueMatch;
    state.game.pendingScore = 5;
    app::runFrame();
    EXPECT_EQ(state.game.score, 1);
    EXPECT_EQ(state.game.hiScore, 1);
    EXPECT_EQ(fake::platform.soundsPlayed, (std::vector<int32_t>{20}));
    EXPECT_EQ(state.game.SoundCue, game::CueNone);
    EXPECT_EQ(fake::count("stageScreen"), 0);
    EXPECT_EQ(fake::count("flipScreen"), 0);
    EXPECT_TRUE(fake::platform.sleeps.empty());
}

TEST_F(FrameLoop, PresentingShowsThePictureTheFrameComposed) {
    app::runFrame();
    app::presentFrame();
    ASSERT_EQ(fake::platform.shown.size(), fake::PictureSize);
    EXPECT_TRUE(
        std::equal(fake::platform.shown.begin(), fake::platform.shown.end(), draw::backBuffer));
    int32_t coloured = 0;
    for (uint32_t pixel : fake::platform.shown) {
        coloured += pixel != 0 ? 1 : 0;
    }
    EXPECT_GT(coloured, 640 * 480 / 2);
}

TEST_F(FrameLoop, TheDesktopHostStagesBeforeTheWaitAndMarksAfterTheFlip) {
    state.game.pendingScore = 5;
    frame();
    EXPECT_EQ(state.game.score, 1);
    const std::vector<std::string>& calls = fake::platform.calls;
    const auto staged = std::find(calls.begin(), calls.end(), "stageScreen");
    const auto flipped = std::find(calls.begin(), calls.end(), "flipScreen");
    ASSERT_NE(staged, calls.end());
    ASSERT_NE(flipped, calls.end());
    EXPECT_LT(staged, flipped);
    EXPECT_EQ(fake::count("flipScreen"), 1);
    EXPECT_FALSE(fake::platform.sleeps.empty());
    EXPECT_EQ(state.shell.lastFrameMark, fake::platform.flipTimes.back());
}

// The sound of the frames ahead, the frame's own cue at its head, is handed
// on once a frame right after the cue, before the picture is handed over
// and shown, held frames included.
TEST_F(FrameLoop, TheDesktopHostFeedsTheSoundOnceAFrameRightAfterTheCue) {
    state.game.SoundCue = game::CueMatch;
    frame();
    ASSERT_EQ(fake::platform.soundsPlayed, (std::vector<int32_t>{20}));
    const std::vector<std::string>& calls = fake::platform.calls;
    const auto fed = std::find(calls.begin(), calls.end(), "feedSound");
    ASSERT_NE(fed, calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "playSound") + 1, fed);
    EXPECT_LT(fed, std::find(calls.begin(), calls.end(), "stageScreen"));
    EXPECT_LT(fed, std::find(calls.begin(), calls.end(), "flipScreen"));
    EXPECT_EQ(fake::count("feedSound"), 1);
    fake::platform.held = 1;
    for (int32_t i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(fake::count("feedSound"), 4);
}

TEST_F(FrameLoop, TheFirstFrameAfterStartUpSleepsOnlyOnce) {
    fake::platform.now = 7000000;
    frame();
    EXPECT_EQ(fake::platform.sleeps.size(), 1u);
}

// As under a system's menu loop: the picture stays, the game stands still,
// and the first frame afterwards waits only for its one sleep.
TEST_F(FrameLoop, WhileThePlatformHoldsTheGameNoFrameRuns) {
    frame();
    state.game.pendingScore = 5;
    const uint32_t mark = state.shell.lastFrameMark;
    fake::platform.held = 1;
    for (int32_t i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(state.game.score, 0);
    EXPECT_EQ(fake::count("flipScreen"), 11);
    EXPECT_EQ(fake::count("stageScreen"), 1);
    EXPECT_EQ(state.shell.lastFrameMark, mark);
    fake::platform.held = 0;
    fake::platform.sleeps.clear();
    frame();
    EXPECT_EQ(state.game.score, 1);
    EXPECT_EQ(fake::platform.sleeps.size(), 1u);
}

// A start gives the rules, the generator, the composition and the shell
// their start values, whatever the run before it left, each compared whole;
// the drawing's count has gone on with the new screen and its sprites.
TEST_F(FrameLoop, AStartAfterALongRunIsAFreshStart) {
    startGame();
    for (int32_t n = 0; n < 200000 && state.game.level < 3; ++n) {
        fake::platform.keys[size_t(app::KeyDown)] = n % 2 == 0;
        fake::platform.keys[size_t(app::KeyRight)] = n % 97 < 40;
        if (state.game.GamePhase == game::Title) {
            startGame();
        }
        frame();
    }
    ASSERT_GE(state.game.level, 3);
    press({app::KeyLeftAlt, app::KeyF});
    press({app::KeyP});
    ASSERT_FALSE(state.shell == app::Shell{});
    ASSERT_FALSE(state.game == game::Rules{});
    ASSERT_FALSE(state.composition == present::Composition{});
    ASSERT_FALSE(state.generator == game::RandomRecord{});
    fake::reset();
    app::startUp();
    EXPECT_TRUE(state.game == game::Rules{});
    EXPECT_TRUE(state.composition == present::Composition{});
    EXPECT_TRUE(state.shell == app::Shell{});
    EXPECT_TRUE(state.generator == game::RandomRecord{}) << "seeded afresh at its first draw";
}

TEST(StartUpTable, RotationOffsetsAreFilledAtStartUp) {
    fake::reset();
    for (auto& frameRow : present::RotationOffsetTable) {
        std::fill(std::begin(frameRow), std::end(frameRow), 0);
    }
    app::startUp();
    int32_t nonZero = 0;
    for (const auto& frameRow : present::RotationOffsetTable) {
        nonZero += static_cast<int32_t>(std::count_if(std::begin(frameRow), std::end(frameRow),
                                                      [](int32_t v) { return v != 0; }));
    }
    EXPECT_GT(nonZero, 0);
}

TEST(StartUpIcon, TheIconIsHandedOverWithItsKeyColourTransparent) {
    fake::reset();
    app::startUp();
    ASSERT_EQ(fake::platform.iconWidth, 32);
    ASSERT_EQ(fake::platform.iconHeight, 32);
    const auto transparent = std::count_if(fake::platform.icon.begin(), fake::platform.icon.end(),
                                           [](uint32_t p) { return p >> 24 == 0; });
    const auto opaque = std::count_if(fake::platform.icon.begin(), fake::platform.icon.end(),
                                      [](uint32_t p) { return p >> 24 == 0xFF; });
    EXPECT_GT(transparent, 0);
    EXPECT_GT(opaque, 32 * 32 / 4);
    EXPECT_EQ(transparent + opaque, 32 * 32);
    EXPECT_TRUE(std::none_of(fake::platform.icon.begin(), fake::platform.icon.end(),
                             [](uint32_t p) { return p == 0x00FF00FFu; }));
}

} // namespace
