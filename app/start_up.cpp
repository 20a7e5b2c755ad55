#include "app/start_up.h"

#include "app/display.h"
#include "app/shutdown.h"
#include "app/window_icon.h"
#include "app/window_title.h"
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

// Every record of the game, the grids and the particle list among them, is
// declared once with its start value, so the state needs no step of its own
// here; the rotation table is filled from its built-in data.
void startUp() {
    windowTitle = WindowTitle;
    present::fillRotationOffsetTable();
    initGraphicsOrExit();
    handWindowIcon();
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
