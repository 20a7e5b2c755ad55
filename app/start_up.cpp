#include "app/start_up.h"

#include "app/controls.h"
#include "app/display.h"
#include "app/shell_state.h"
#include "app/shutdown.h"
#include "app/window_icon.h"
#include "app/window_title.h"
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
                          platform::Buttons::Ok);
    shutdownAndExit();
}

Shell shell;

void takeStartValues() {
    game::state = game::State{};
    present::composition = present::Composition{};
    shell = Shell{};
}

// The rotation table is filled from its built-in data.
void startUp() {
    windowTitle = WindowTitle;
    takeStartValues();
    present::fillRotationOffsetTable();
    initGraphicsOrExit();
    handWindowIcon();
    // Without sound or keyboard the game still runs: silent, or idle.
    platform::initSound();
    platform::initKeyboard(KeysInUse);
    platform::initGamepads();
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
    present::loadSounds();
}

} // namespace app
