// The game's whole state: one value, alive for the whole run. Each owner's
// records are declared once, with their start values, in the owner's header
// here, so a fresh State is a fresh start: start-up gives the whole game its
// start values in one assignment, and a value kept is a game that can be
// played on from where it was.
#pragma once

#include "state/composition.h"
#include "state/drawing.h"
#include "state/generator.h"
#include "state/rules.h"
#include "state/shell.h"

struct State {
    // The well, the blocks, the phase, the latches, the cue, the counters and
    // the flags.
    game::Rules game;
    // The one random generator: its draws are part of the game's course.
    game::RandomRecord generator;
    // The sky's scroll, the landing markers and what the composition keeps
    // of the picture shown.
    present::Composition composition;
    // The picture's version.
    draw::DrawingRecord drawing;
    // Display mode, frame marks, command latches, the pads' hold, the Pause
    // mark, the start-up's progress.
    app::Shell shell;

    bool operator==(const State&) const = default;
};

extern State state;
