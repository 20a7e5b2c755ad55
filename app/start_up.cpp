#include "app/start_up.h"

#include "app/controls.h"
#include "app/display.h"
#include "app/frame_pacing.h"
#include "app/menu.h"
#include "app/shutdown.h"
#include "game/state.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "present/catalogue.h"
#include "present/compose.h"

namespace app {

const char* windowTitle = "";

static void initGraphicsOrExit() {
    if (platform::initGraphics()) {
        return;
    }
    platform::showMessage("Fehler",
                          "DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden.",
                          platform::ButtonsOk);
    shutdownAndExit();
}

void startUp() {
    windowTitle = "Glintfall v0.11f2 (061222)";
    game::startUpState();
    windowedMode = 1;
    lastFrameMark = 0;
    CommandLatches = {};
    pauseMarkShown = 0;
    present::fillRotationOffsetTable();
    // The grids and the particle list are static records of the rules, so
    // their start-up values above are all that creating them takes.
    initGraphicsOrExit();
    // Without sound or keyboard the game still runs: silent, or idle.
    platform::initSound();
    platform::initKeyboard();
    platform::initGamepads();
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
    present::loadSounds();
}

} // namespace app
