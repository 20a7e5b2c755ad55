// The menu bar of the windowed mode: its commands, its order and its two
// check marks.
#pragma once

#include <cstdint>

namespace app {

// The items' numbers.
enum MenuCommand : int32_t {
    CmdStart = 1,
    CmdBackToTitle = 2,
    CmdFullScreen = 3,
    CmdPause = 4,
    CmdSoundEffectsOnOff = 5, // its text says Music: it switches the sound effects
    CmdAbout = 10,
    CmdQuit = 20,
};

// Makes the bar of the window open now; the marks show the flags as they
// are now.
void createMenuBar();
void showPauseMark();
void showSoundMark();
// Sets the Pause mark again when paused has changed since it was last set.
void keepPauseMarkInStep();

} // namespace app
