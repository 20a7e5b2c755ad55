#include "app/frame_loop.h"

#include "app/controls.h"
#include "app/frame_pacing.h"
#include "app/menu.h"
#include "app/start_up.h"
#include "app/window_events.h"
#include "game/cascade.h"
#include "game/state.h"
#include "game/turn.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "present/compose.h"
#include "present/sound_cues.h"

namespace app {

// The pace of the picture while the platform holds the game still.
constexpr uint32_t HeldFramePeriod = 16;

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
    // The cue goes to the sound device with this frame, not the next.
    platform::feedSound();
}

void presentFrame() {
    present::stageFrame();
    platform::flipScreen();
}

// lastFrameMark is left alone, so the first frame afterwards waits only for
// its one obligatory sleep, as after any stall. The sound plays on.
static void holdFrame() {
    platform::feedSound();
    platform::sleepMilliseconds(HeldFramePeriod);
    platform::flipScreen();
}

// The frame's work is done just before it is shown, so the keys it reads
// are as fresh as they can be. The rest of the start-up runs after the
// flip, in the time the next frame would sleep anyway.
void runPacedFrame() {
    if (platform::windowHeld()) {
        holdFrame();
    } else {
        sleepUntilFrameWork(FrameRate);
        runFrame();
        showFrameWhenDue(FrameRate);
    }
    continueStartUp();
}

void runFrameLoop() {
    for (;;) {
        runPacedFrame();
    }
}

} // namespace app
