// The menu bar of the windowed mode: its commands, its order and its two
// check marks.
#pragma once

#include <cstdint>

namespace app {

constexpr int32_t MainMenu = 1;

constexpr int32_t CmdStart = 1;
constexpr int32_t CmdBackToTitle = 2;
constexpr int32_t CmdFullScreen = 3;
constexpr int32_t CmdPause = 4;
constexpr int32_t CmdMusicOnOff = 5;
constexpr int32_t CmdAbout = 10;
constexpr int32_t CmdQuit = 20;

// The value of paused that the Pause check mark was last given.
extern int32_t pauseMarkShown;

// Fills the menu just created on window 1; the marks show the flags as they
// are now.
void buildMenu();
void showPauseMark();
void showSoundMark();
// Sets the Pause mark again when paused has changed since it was last set.
void keepPauseMarkInStep();

} // namespace app
