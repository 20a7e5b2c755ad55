// A game is its state value and its keys. Played from recorded keys on the
// recording platform, its clock included, and played again from the value
// it started from with the same keys, it is the same game: every frame's
// state value and picture are the same, and so are the platform operations
// it calls and the time it ends at. A record kept outside the value, or
// the generator's draws, would carry the first game's end into the second
// and send it another way.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/frame_loop.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/random.h"
#include "state/state.h"
#include "tests/fake/fake_platform.h"

namespace replay_test {
namespace {

using platform::ScanCode;
using Held = std::vector<ScanCode>;

// Some three and a half minutes at 60 frames a second.
constexpr int32_t Frames = 12600;
constexpr uint32_t Seed = 20261214;

// The platform as a run of the program finds it, and the start-up on it.
void startOnAFreshPlatform() {
    fake::reset();
    fake::platform.now = 100000;
    app::startUp();
}

void holdOnly(const Held& keys) {
    fake::platform.keys.fill(false);
    for (ScanCode code : keys) {
        fake::platform.keys[size_t(code)] = true;
    }
}

// The picture by a 64-bit hash of its pixels: one frame in 2^64 could
// differ unseen, and some twelve thousand pictures kept whole would take
// gigabytes.
uint64_t pictureHash() {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (uint32_t pixel : draw::backBuffer) {
        hash = (hash ^ pixel) * 0x100000001B3ull;
    }
    return hash;
}

// The names of the platform operations called since the `from`th, in
// order, by a hash: what the frame did to the window, the menu, the screen
// and the sound.
uint64_t callsSince(size_t from) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (size_t n = from; n < fake::platform.calls.size(); n++) {
        hash = (hash ^ std::hash<std::string>{}(fake::platform.calls[n])) * 0x100000001B3ull;
    }
    return hash;
}

// Which owners' records differ, for the failure's message.
std::string partsThatDiffer(const State& expected) {
    std::string parts;
    const auto check = [&](bool same, const char* name) {
        if (!same) {
            parts += parts.empty() ? name : std::string(", ") + name;
        }
    };
    check(state.game == expected.game, "the rules");
    check(state.generator == expected.generator, "the generator");
    check(state.composition == expected.composition, "the composition");
    check(state.drawing == expected.drawing, "the drawing");
    check(state.shell == expected.shell, "the shell");
    return parts;
}

// A player at the keys: starts a game a second after the title shows,
// moves, turns and drops the block now and then, drops often enough that
// the well fills up, pauses for a few seconds every forty or so, and
// switches the display every minute.
struct Player {
    std::mt19937 dice{Seed};
    int32_t left = 0, right = 0, drop = 0, atTitle = 0;

    bool chance(int32_t perMille) { return static_cast<int32_t>(dice() % 1000) < perMille; }

    int32_t lasting(int32_t longest) {
        return 1 + static_cast<int32_t>(dice() % static_cast<uint32_t>(longest));
    }

    Held keysOf(int32_t frame) {
        Held keys;
        atTitle = state.game.GamePhase == game::Title ? atTitle + 1 : 0;
        if (atTitle > 60 && atTitle % 30 < 2) {
            keys.push_back(app::KeyS);
        }
        const int32_t pauseCycle = frame % 2400;
        if (pauseCycle == 1200 || pauseCycle == 1200 + 60 + (frame / 2400) % 4 * 40) {
            keys.push_back(app::KeyP);
        }
        if (frame % 3600 == 1800) {
            keys.push_back(app::KeyLeftAlt);
            keys.push_back(app::KeyF);
        }
        if (left == 0 && chance(30)) {
            left = lasting(10);
        }
        if (right == 0 && chance(30)) {
            right = lasting(10);
        }
        if (drop == 0 && chance(25)) {
            drop = lasting(3);
        }
        for (auto [held, code] : {std::pair{&left, app::KeyLeft}, std::pair{&right, app::KeyRight},
                                  std::pair{&drop, app::KeyDown}}) {
            if (*held > 0) {
                keys.push_back(code);
                --*held;
            }
        }
        if (chance(20)) {
            keys.push_back(app::KeyX);
        }
        if (chance(10)) {
            keys.push_back(app::KeyZ);
        }
        return keys;
    }
};

// What the first game went through, counted frame by frame.
struct Course {
    int32_t pauses = 0, switches = 0, cascades = 0, gameOvers = 0;
    int32_t paused = 0, phase = game::Title;
    size_t windows = fake::platform.windows.size();

    void follow() {
        pauses += state.game.paused == 1 && paused == 0;
        switches += fake::platform.windows.size() != windows;
        cascades += state.game.GamePhase == game::Exploding && state.game.chainCount >= 2;
        gameOvers += state.game.GamePhase == game::GameOver && phase != game::GameOver;
        paused = state.game.paused;
        windows = fake::platform.windows.size();
        phase = state.game.GamePhase;
    }
};

class Replay : public ::testing::Test {
  protected:
    void TearDown() override { draw::discardSprites(); }
};

TEST_F(Replay, TheSameStartAndTheSameKeysPlayTheSameGame) {
    startOnAFreshPlatform();
    game::seedRandom(Seed);
    const State start = state;
    const std::vector<std::string> startUpCalls = fake::platform.calls;

    Player player;
    Course course;
    std::vector<Held> keys(Frames);
    std::vector<State> states(Frames);
    std::vector<uint64_t> pictures(Frames);
    std::vector<uint32_t> clock(Frames);
    std::vector<uint64_t> calls(Frames);
    for (int32_t frame = 0; frame < Frames; frame++) {
        keys[frame] = player.keysOf(frame);
        holdOnly(keys[frame]);
        const size_t callsBefore = fake::platform.calls.size();
        app::runPacedFrame();
        calls[frame] = callsSince(callsBefore);
        states[frame] = state;
        pictures[frame] = pictureHash();
        clock[frame] = fake::platform.now;
        course.follow();
    }
    // The game went through what the replay is for.
    ASSERT_GE(course.gameOvers, 1);
    ASSERT_GE(course.cascades, 1);
    ASSERT_GE(course.pauses, 3);
    ASSERT_GE(course.switches, 3);

    // Again, from the value the first game started from, kept whole: the
    // generator's seed comes with it.
    startOnAFreshPlatform();
    ASSERT_EQ(fake::platform.calls, startUpCalls) << "the start-up went another way";
    state = start;
    for (int32_t frame = 0; frame < Frames; frame++) {
        holdOnly(keys[frame]);
        const size_t callsBefore = fake::platform.calls.size();
        app::runPacedFrame();
        ASSERT_TRUE(state == states[frame])
            << "frame " << frame << ": " << partsThatDiffer(states[frame]) << " went another way";
        ASSERT_EQ(pictureHash(), pictures[frame]) << "frame " << frame;
        ASSERT_EQ(callsSince(callsBefore), calls[frame])
            << "frame " << frame << " called other platform operations";
        ASSERT_EQ(fake::platform.now, clock[frame])
            << "frame " << frame << " ended at another time";
    }
}

} // namespace
} // namespace replay_test
