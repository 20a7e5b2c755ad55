#include "app/commands.h"

#include "app/display.h"
#include "app/menu.h"
#include "app/shutdown.h"
#include "app/start_up.h"
#include "game/state.h"
#include "platform/window.h"

namespace app {

// Restarts a running game too; the turn step sets the new game up later in
// this frame, and the Pause mark follows its reset there.
static void startGame() {
    state.game.GamePhase = game::NewGame;
}

// Only the blocks go: the well keeps its gems and the panel its numbers.
static void backToTitle() {
    game::emptyBothBlocks();
    state.game.GamePhase = game::Title;
}

void togglePause() {
    state.game.paused ^= 1;
    showPauseMark();
}

void toggleSound() {
    state.game.soundOn ^= 1;
    showSoundMark();
}

static void showAbout() {
    platform::showMessage("About", "Glintfall by the Glintfall developers", platform::Buttons::Ok);
}

void runMenuCommand(int32_t command) {
    switch (command) {
    case CmdStart:
        startGame();
        break;
    case CmdBackToTitle:
        backToTitle();
        break;
    case CmdFullScreen:
        switchDisplayMode();
        break;
    case CmdPause:
        togglePause();
        break;
    case CmdSoundEffectsOnOff:
        toggleSound();
        break;
    case CmdAbout:
        showAbout();
        break;
    case CmdQuit:
        askQuit();
        break;
    default:
        break;
    }
}

void askQuit() {
    if (platform::showMessage(windowTitle, "Quit?", platform::Buttons::YesNo) ==
        platform::Answer::Yes) {
        shutdownAndExit();
    }
}

// The reset ends any pause; the mark follows at once, within the reading.
void resetToTitle() {
    game::newGameReset();
    backToTitle();
    keepPauseMarkInStep();
}

} // namespace app
