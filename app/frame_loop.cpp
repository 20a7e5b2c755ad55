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

void runFrame() {
    handleWindowEvent();
    readControls();
    game::clearPlayLatchesWhilePaused();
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
