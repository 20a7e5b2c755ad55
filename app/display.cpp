#include "app/display.h"

#include "app/menu.h"
#include "app/shell_state.h"
#include "app/shutdown.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "present/catalogue.h"

namespace app {

static void requireDesktopSize() {
    platform::examineDesktops();
    if (platform::desktopWidth() >= MinDesktopWidth &&
        platform::desktopHeight() >= MinDesktopHeight) {
        return;
    }
    platform::showMessage("Fehler", "Auflösung 800x600 oder höher erforderlich..",
                          platform::Buttons::Ok);
    shutdownAndExit();
}

static void openWindowAndScreen(platform::WindowStyle style) {
    platform::openWindow(windowTitle, style);
    platform::openScreen();
    draw::openScreen();
}

static void openFullDesktop() {
    openWindowAndScreen(platform::WindowStyle::Borderless);
    platform::placeWindow(0, 0, platform::desktopWidth(), platform::desktopHeight());
    platform::setWindowTopmost(true);
}

// The window is first centred without room for the menu bar and then grows
// downward by the bar, so the picture below it is shown at its own size.
static void openWindowed() {
    openWindowAndScreen(platform::WindowStyle::Windowed);
    createMenuBar();
    platform::resizeWindow(platform::PictureWidth,
                           platform::menuBarHeight() + platform::PictureHeight);
}

void openDisplay() {
    requireDesktopSize();
    if (!windowedMode) {
        openFullDesktop();
    } else {
        openWindowed();
    }
}

// The game itself goes on untouched; only the sprites died with the screen.
// The sounds outlive the switch.
void switchDisplayMode() {
    windowedMode = !windowedMode;
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
}

} // namespace app
