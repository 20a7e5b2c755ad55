// One pass of the frame loop: input, the rules' step, the count-up, the
// picture, the sound cue and the paced flip, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/start_up.h"
#include "game/state.h"
#include "platform/back_buffer.h"
#include "platform/screen.h"
#include "present/compose.h"
#include "tests/app/shell_fixture.h"
#include "tests/fake/fake_platform.h"

namespace {

using namespace shell_test;

class FrameLoop : public ShellTest {};

TEST_F(FrameLoop, AFrameRunsEveryStepOnce) {
    game::SoundCue = game::CueMatch;
    game::pendingScore = 5;
    frame();
    EXPECT_EQ(game::score, 1);
    EXPECT_EQ(game::hiScore, 1);
    EXPECT_EQ(fake::platform.soundsPlayed, (std::vector<int32_t>{20}));
    EXPECT_EQ(game::SoundCue, game::CueNone);
    EXPECT_EQ(fake::count("flipScreen"), 1);
    EXPECT_FALSE(fake::platform.sleeps.empty());
    EXPECT_EQ(app::lastFrameMark, fake::platform.flipTimes.back());
}

TEST_F(FrameLoop, TheFirstFrameAfterStartUpSleepsOnlyOnce) {
    fake::platform.now = 7000000;
    frame();
    EXPECT_EQ(fake::platform.sleeps.size(), 1u);
}

TEST_F(FrameLoop, AFrameIsComposedOnTheBackBuffer) {
    platform::clearScreen(0);
    frame();
    int32_t coloured = 0;
    for (int32_t y = 0; y < 480; y += 16) {
        for (int32_t x = 0; x < 640; x += 16) {
            coloured += platform::readPixel(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 1000);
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

} // namespace
