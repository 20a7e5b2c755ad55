#include "app/display.h"

#include "app/menu.h"
#include "app/shutdown.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "present/catalogue.h"

namespace app {

int32_t windowedMode = 1;

static void requireDesktopSize() {
    platform::examineDesktops();
    if (platform::desktopWidth(0) >= MinDesktopWidth &&
        platform::desktopHeight(0) >= MinDesktopHeight) {
        return;
    }
    platform::showMessage("Fehler", "Auflösung 800x600 oder höher erforderlich..",
                          platform::ButtonsOk);
    shutdownAndExit();
}

static void openWindowAndScreen(int32_t style) {
    using platform::KeepPosition;
    platform::openWindow(MainWindow, KeepPosition, KeepPosition, draw::ScreenWidth,
                         draw::ScreenHeight, windowTitle, style);
    platform::openScreenInWindow(platform::windowHandle(MainWindow), 0, 0, draw::ScreenWidth,
                                 draw::ScreenHeight, 1, 0, 0);
    draw::openScreen();
}

static void openFullDesktop() {
    openWindowAndScreen(platform::StyleBorderless);
    platform::resizeWindow(MainWindow, 0, 0, platform::desktopWidth(0), platform::desktopHeight(0));
    platform::setWindowTopmost(MainWindow, 1);
}

// The window is first centred without room for the menu bar and then grows
// downward by the bar, so the picture below it is shown at its own size.
static void openWindowed() {
    openWindowAndScreen(platform::StyleWindowed);
    if (platform::createMenu(MainMenu, platform::windowHandle(MainWindow))) {
        buildMenu();
    }
    platform::resizeWindow(MainWindow, platform::KeepPosition, platform::KeepPosition,
                           draw::ScreenWidth, platform::menuBarHeight() + draw::ScreenHeight);
}

void openDisplay() {
    requireDesktopSize();
    if (windowedMode != 1) {
        openFullDesktop();
    } else {
        openWindowed();
    }
}

// The game itself goes on untouched; only the sprites died with the screen.
// The sounds outlive the switch.
void switchDisplayMode() {
    windowedMode ^= 1;
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
}

} // namespace app
