// Turning each frame's cue into at most one sound.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/random.h"
#include "game/state.h"
#include "present/sound_cues.h"
#include "tests/fake/fake_platform.h"
#include "tests/present/compose_fixture.h"
#include "tests/support/rules_start_state.h"

namespace present_test {
namespace {

class SoundCues : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::restoreRulesStartState();
        fake::reset();
        game::seedRandom(2024);
    }
};

struct CueCase {
    int32_t cue;
    std::vector<int32_t> played;
};

class FixedCue : public SoundCues, public ::testing::WithParamInterface<CueCase> {};

TEST_P(FixedCue, PlaysItsSoundWithoutDrawingAndClearsTheSlot) {
    const CueCase& c = GetParam();
    const int32_t untouched = nextDraw();
    game::seedRandom(2024);
    state.game.SoundCue = c.cue;

    present::playSoundCue();

    EXPECT_EQ(fake::platform.soundsPlayed, c.played);
    EXPECT_EQ(state.game.SoundCue, game::CueNone);
    EXPECT_EQ(nextDraw(), untouched);
}

INSTANTIATE_TEST_SUITE_P(Cues, FixedCue,
                         ::testing::Values(CueCase{game::CueNone, {}},
                                           CueCase{game::CueExplosion, {0}},
                                           CueCase{game::CueMatch, {20}}, CueCase{5, {}},
                                           CueCase{-1, {}}, CueCase{255, {}}));

class ImpactCue : public SoundCues, public ::testing::WithParamInterface<int32_t> {};

// Rotation end and impact both pick one of the three impact sounds, drawing
// it anew at every play.
TEST_P(ImpactCue, PlaysTheVariantOfTheNextDraw) {
    std::vector<int32_t> expected;
    for (int32_t frame = 0; frame < 60; frame++) {
        expected.push_back(10 + game::random(2));
    }
    const int32_t after = nextDraw();
    game::seedRandom(2024);

    for (int32_t frame = 0; frame < 60; frame++) {
        state.game.SoundCue = GetParam();
        present::playSoundCue();
        EXPECT_EQ(state.game.SoundCue, game::CueNone);
    }

    EXPECT_EQ(fake::platform.soundsPlayed, expected);
    EXPECT_EQ(std::set<int32_t>(expected.begin(), expected.end()), (std::set<int32_t>{10, 11, 12}));
    EXPECT_EQ(nextDraw(), after);
}

INSTANTIATE_TEST_SUITE_P(RotationEndAndImpact, ImpactCue,
                         ::testing::Values(game::CueRotationEnd, game::CueImpact));

TEST_F(SoundCues, SoundOffClearsEveryCueWithoutPlayingOrDrawing) {
    const int32_t untouched = nextDraw();
    game::seedRandom(2024);
    state.game.soundOn = 0;

    for (int32_t cue = game::CueNone; cue <= game::CueMatch; cue++) {
        state.game.SoundCue = cue;
        present::playSoundCue();
        EXPECT_EQ(state.game.SoundCue, game::CueNone);
    }

    EXPECT_TRUE(fake::platform.soundsPlayed.empty());
    EXPECT_EQ(nextDraw(), untouched);
}

TEST_F(SoundCues, CuesRaisedWhileSoundWasOffAreNotPlayedLater) {
    state.game.soundOn = 0;
    state.game.SoundCue = game::CueMatch;
    present::playSoundCue();

    state.game.soundOn = 1;
    present::playSoundCue();

    EXPECT_TRUE(fake::platform.soundsPlayed.empty());
}

// The rules wrote the match cue earlier in the frame; the rotation ending in
// the same frame writes after them, so one impact sound is heard and nothing
// is left for the next frame.
TEST_F(ComposedFrame, LastWriteOfTheFrameWins) {
    fake::reset();
    state.game.SoundCue = game::CueMatch;
    state.game.rotationFrames = 1;

    present::composeFrame();
    present::playSoundCue();
    present::composeFrame();
    present::playSoundCue();

    ASSERT_EQ(fake::platform.soundsPlayed.size(), 1u);
    EXPECT_GE(fake::platform.soundsPlayed[0], 10);
    EXPECT_LE(fake::platform.soundsPlayed[0], 12);
}

} // namespace
} // namespace present_test
