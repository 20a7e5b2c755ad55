#include "tests/support/seeded_player.h"

#include <random>

#include "game/cascade.h"
#include "game/state.h"
#include "game/turn.h"
#include "present/compose.h"

namespace test_support {

namespace {

// Frames each key stays down from now on: 0 up.
struct HeldKeys {
    int32_t moveLeft = 0, moveRight = 0, drop = 0, rotateCcw = 0, rotateCw = 0, start = 0;
};

std::mt19937 dice;
HeldKeys held;

bool chance(int32_t perMille) {
    return static_cast<int32_t>(dice() % 1000) < perMille;
}

// A key goes down for `frames` frames at the rate of `perMille` a frame.
void maybePress(int32_t& frames, int32_t perMille, int32_t longest) {
    if (frames == 0 && chance(perMille)) {
        frames = 1 + static_cast<int32_t>(dice() % static_cast<uint32_t>(longest));
    }
}

void latch(int32_t& latch, int32_t& frames) {
    if (frames == 0) {
        latch = game::KeyUp;
        return;
    }
    latch = latch == game::KeyUp ? game::KeyPressed : game::KeyHeld;
    frames--;
}

} // namespace

void seatPlayer(uint32_t seed) {
    dice.seed(seed);
    held = HeldKeys{};
}

// About two key presses a second in play, one pause in some two minutes.
void playerPresses() {
    maybePress(held.moveLeft, 25, 12);
    maybePress(held.moveRight, 25, 12);
    maybePress(held.rotateCw, 12, 4);
    maybePress(held.rotateCcw, 6, 4);
    maybePress(held.drop, 6, 20);
    if (state.game.GamePhase == game::Title) {
        maybePress(held.start, 20, 3);
    }
    game::ControlLatchRecord& c = state.game.ControlLatches;
    latch(c.moveLeft, held.moveLeft);
    latch(c.moveRight, held.moveRight);
    latch(c.rotateCw, held.rotateCw);
    latch(c.rotateCcw, held.rotateCcw);
    latch(c.drop, held.drop);
    latch(c.start, held.start);
    const bool toggling = state.game.paused == 0
                              ? state.game.GamePhase > game::Title && dice() % 7200 == 0
                              : chance(8);
    if (toggling) {
        state.game.paused ^= 1;
    }
}

void stepRules() {
    game::clearPlayLatchesWhilePaused();
    game::turnStep();
    game::countUpScore();
}

void playFrame() {
    playerPresses();
    stepRules();
    present::composeFrame();
}

} // namespace test_support
