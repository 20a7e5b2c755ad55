#include "app/start_up.h"

#include <cstdint>
#include <iterator>

#include "app/controls.h"
#include "app/display.h"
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
#include "state/state.h"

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

static void initGraphicsOrExit() {
    if (platform::initGraphics()) {
        return;
    }
    platform::showMessage("Fehler",
                          "DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden.",
                          platform::Buttons::Ok);
    shutdownAndExit();
}

// One assignment: no record, the generator's included, can keep what an
// earlier run left in it.
void takeStartValues() {
    state = State{};
}

// The rotation table is filled from its built-in data.
void startUp() {
    windowTitle = WindowTitle;
    takeStartValues();
    present::fillRotationOffsetTable();
    initGraphicsOrExit();
    handWindowIcon();
    // Without a keyboard the game still runs, idle.
    platform::initKeyboard(KeysInUse);
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
}

bool continueStartUp() {
    constexpr auto steps = static_cast<int32_t>(std::size(stepsAfterTheFirstFrame));
    if (state.shell.startUpStepsDone == steps) {
        return false;
    }
    stepsAfterTheFirstFrame[state.shell.startUpStepsDone++]();
    return state.shell.startUpStepsDone < steps;
}

} // namespace app
