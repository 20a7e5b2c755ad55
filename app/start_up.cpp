#include "app/start_up.h"

#include <cstddef>
#include <iterator>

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

// In the order the platform needs them: the sounds go to the sound layer,
// which opens its device for the first of them. Without sound the game
// runs silent.
static void (*const stepsAfterTheFirstFrame[])() = {
    [] { platform::initSound(); },
    [] { platform::initGamepads(); },
    [] { present::loadSounds(); },
};

// Steps of the start-up done after the first frame.
static size_t stepsDone = 0;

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
    // Without a keyboard the game still runs, idle.
    platform::initKeyboard();
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
    stepsDone = 0;
}

bool continueStartUp() {
    if (stepsDone == std::size(stepsAfterTheFirstFrame)) {
        return false;
    }
    stepsAfterTheFirstFrame[stepsDone++]();
    return stepsDone < std::size(stepsAfterTheFirstFrame);
}

} // namespace app
