// Every frame of a long seeded play, drawn again only where it changed,
// against the same frame composed whole from the same state: pixel for
// pixel, with the same effects on the rules' records, the composition's sky
// and markers and the random generator, and with the changes handed to the platform
// naming every pixel that differs from the picture staged before.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/random.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "tests/fake/fake_platform.h"
#include "tests/support/seeded_player.h"

namespace present_test {
namespace {

using Picture = std::vector<uint32_t>;

void keepPicture(Picture& picture) {
    picture.assign(std::begin(draw::backBuffer), std::end(draw::backBuffer));
}

bool pictureIs(const Picture& picture) {
    return picture.size() == std::size(draw::backBuffer) &&
           std::memcmp(picture.data(), draw::backBuffer, sizeof draw::backBuffer) == 0;
}

// Where two pictures first differ, for the failure's message.
Picture pictureNow() {
    return Picture(std::begin(draw::backBuffer), std::end(draw::backBuffer));
}

std::string firstDifference(const Picture& expected, const Picture& actual) {
    for (size_t i = 0; i < expected.size(); i++) {
        if (expected[i] != actual[i]) {
            std::ostringstream text;
            text << "first at (" << i % draw::ScreenWidth << ", " << i / draw::ScreenWidth
                 << "): " << std::hex << actual[i] << " where the whole frame has " << expected[i];
            return text.str();
        }
    }
    return "none";
}

// Everything composing a frame may change is in the one state value, the
// picture's version among it: a picture put back as it was, with the value
// it was drawn from, is the same picture again.
void restore(const State& value, const Picture& picture) {
    state = value;
    std::copy(picture.begin(), picture.end(), draw::backBuffer);
}

// The composition knows nothing of the picture on the copy, so it draws
// the whole frame.
void composeWhole(State& after, Picture& picture) {
    state.composition.sceneShown = false;
    present::composeFrame();
    after = state;
    keepPicture(picture);
}

// A display switch opens a new screen: the picture goes black and the
// sprites are made again.
void switchDisplay() {
    draw::openScreen();
    present::loadSceneSprites();
    present::loadDigitSprites();
}

class EveryFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        fake::reset();
        state = State{};
        present::fillRotationOffsetTable();
        switchDisplay();
    }
    void TearDown() override { draw::discardSprites(); }

    Picture previous, expected;

    // Plays `frames` frames from the seed and holds each one against its
    // whole composition; stops at the first frame that differs.
    void playAndCompare(uint32_t seed, int32_t frames) {
        game::seedRandom(seed);
        test_support::seatPlayer(seed);
        int32_t pauses = 0, switches = 0, drawnInPart = 0;
        for (int32_t frame = 0; frame < frames; frame++) {
            const bool switching = frame % 4999 == 4998;
            if (switching) {
                switchDisplay();
                switches++;
            }
            test_support::playerPresses();
            test_support::stepRules();
            const int32_t pausedBefore = state.composition.shown.paused;
            const State before = state;
            keepPicture(previous);
            State whole{};
            composeWhole(whole, expected);
            restore(before, previous);

            present::composeFrame();

            ASSERT_TRUE(pictureIs(expected))
                << "frame " << frame << ": " << firstDifference(expected, pictureNow());
            ASSERT_TRUE(state.game == whole.game) << "frame " << frame;
            ASSERT_TRUE(state.generator == whole.generator) << "frame " << frame;
            ASSERT_EQ(state.composition.skyScroll, whole.composition.skyScroll)
                << "frame " << frame;
            ASSERT_EQ(state.composition.markerYLeft, whole.composition.markerYLeft)
                << "frame " << frame;
            ASSERT_EQ(state.composition.markerYRight, whole.composition.markerYRight)
                << "frame " << frame;
            // A new screen, and the pause turning every gem grey or back,
            // are drawn and staged whole.
            const bool toggled = state.game.paused != pausedBefore;
            ASSERT_TRUE(state.composition.changes.whole || !(switching || toggled))
                << "frame " << frame;
            drawnInPart += !state.composition.changes.whole;
            present::stageFrame();
            ASSERT_TRUE(pictureIs(fake::platform.staged))
                << "frame " << frame << ": a change left out of the changes staged, "
                << firstDifference(pictureNow(), fake::platform.staged);
            pauses += toggled;
        }
        // The play went through what the comparison is for, and nearly
        // every frame was drawn only where it changed.
        EXPECT_GT(drawnInPart, frames * 9 / 10);
        EXPECT_GT(pauses, 2);
        EXPECT_GT(switches, 2);
        EXPECT_GT(state.game.hiScore, 0);
    }
};

// Some six minutes of play: blocks moved, turned and dropped, cascades
// bursting, pauses and display switches.
TEST_F(EveryFrame, IsTheWholeCompositionPixelForPixel) {
    playAndCompare(20261213, 21600);
}

} // namespace
} // namespace present_test
