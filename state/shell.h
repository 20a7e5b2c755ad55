// The shell's own records, each declared once with its start value: the
// display mode and the windowed picture's scale, the two hosts' frame marks, the command latches,
// the pads' hold, the Pause mark shown and the steps of the start-up done. A fresh Shell is a fresh
// start.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/picture.h"

namespace app {

// Latches of the key commands that act once per press, whatever the pause.
struct CommandLatchRecord {
    int32_t fullScreen = 0;  // left Alt with F
    int32_t backToTitle = 0; // left Alt with B
    int32_t quit = 0;        // left Alt with Q
    int32_t sound = 0;       // M

    bool operator==(const CommandLatchRecord&) const = default;
};

// True while some pad holds the group.
struct PadHoldRecord {
    bool moveLeft = false;  // d-pad left or stick left
    bool moveRight = false; // d-pad right or stick right
    bool drop = false;      // d-pad down or stick down
    bool rotateCcw = false; // the east face button
    bool rotateCw = false;  // the south face button
    bool start = false;     // Start, pressed at the title
    bool pause = false;     // Start, pressed during a game
    bool sound = false;     // Back

    bool operator==(const PadHoldRecord&) const = default;
};

// The desktop's pace within a frame: the frame's work starts its margin
// before the frame is due, so the keys it reads are shown at once.
struct FramePacingRecord {
    // Microseconds the frame's work is started ahead of its flip: what the
    // frames just played took, with room to spare; a guess at start.
    uint64_t margin = 4000;
    // The moment this frame is to be shown, and when its work began, on the
    // microsecond clock.
    uint64_t due = 0;
    uint64_t workStart = 0;
    // Whether this frame's work is timed: not when the frame was due before
    // its work began (the first frame, after a hold or a long step of the
    // start-up), nor when it switched the display.
    bool timed = false;
    // The display mode as the frame's work began: a switch opens the window
    // anew and loads the sprites again.
    bool windowedAtStart = true;

    bool operator==(const FramePacingRecord&) const = default;
};

struct Shell {
    // Windowed with the menu bar, or borderless over the whole desktop.
    bool windowedMode = true;
    // The windowed picture's size: as large as the display's scale asks,
    // as far as the window fits the desktop.
    platform::PictureScale pictureScale = platform::OwnSize;
    // Clock reading taken right after the last flip; 0 before the first one.
    uint32_t lastFrameMark = 0;
    FramePacingRecord FramePacing;
    // The refresh time to which the page's last frame was assigned, on the
    // display's clock (milliseconds, fractions included); far in the past at
    // start.
    double pacedFrameMark = -std::numeric_limits<double>::infinity();
    CommandLatchRecord CommandLatches;
    PadHoldRecord PadHold;
    // The value of paused that the Pause check mark was last given.
    int32_t pauseMarkShown = 0;
    // Steps of the start-up done after the first frame (start_up.cpp).
    int32_t startUpStepsDone = 0;

    bool operator==(const Shell&) const = default;
};

} // namespace app
