#include "app/frame_loop.h"

#include "app/controls.h"
#include "app/frame_pacing.h"
#include "app/menu.h"
#include "app/window_events.h"
#include "game/cascade.h"
#include "game/state.h"
#include "game/turn.h"
#include "present/compose.h"
#include "present/sound_cues.h"

namespace app {

void clearPlayLatchesWhilePaused() {
    if (game::paused != 1) {
        return;
    }
    game::ControlLatches.drop = game::KeyUp;
    game::ControlLatches.moveLeft = game::KeyUp;
    game::ControlLatches.moveRight = game::KeyUp;
    game::ControlLatches.rotateCcw = game::KeyUp;
    game::ControlLatches.rotateCw = game::KeyUp;
}

void runFrame() {
    handleWindowEvent();
    readControls();
    clearPlayLatchesWhilePaused();
    game::turnStep();
    // A new game's reset inside the turn step ends any pause.
    keepPauseMarkInStep();
    game::countUpScore();
    present::composeFrame();
    present::playSoundCue();
    waitFrame(FrameRate);
}

void runFrameLoop() {
    for (;;) {
        runFrame();
    }
}

} // namespace app
