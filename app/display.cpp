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
#include "state/state.h"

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

static void sizeWindowToScale() {
    platform::resizeWindow(platform::scaled(platform::PictureWidth, state.shell.pictureScale),
                           platform::menuBarHeight() +
                               platform::scaled(platform::PictureHeight, state.shell.pictureScale));
}

// The window is first centred without room for the menu bar and then grows
// downward by the bar, so the picture below it is shown at its own size. At
// a larger scale it is centred again at its new size.
static void openWindowed() {
    openWindowAndScreen(platform::WindowStyle::Windowed);
    state.shell.pictureScale = chosenPictureScale();
    platform::setMenuScale(state.shell.pictureScale);
    createMenuBar();
    sizeWindowToScale();
    if (state.shell.pictureScale != platform::OwnSize) {
        platform::centreWindow();
    }
}

void openDisplay() {
    requireDesktopSize();
    if (!state.shell.windowedMode) {
        openFullDesktop();
    } else {
        openWindowed();
    }
}

static bool windowFits(platform::PictureScale scale, platform::FrameSize frame) {
    const int32_t width = platform::scaled(platform::PictureWidth, scale) + frame.width;
    const int32_t height = platform::scaled(platform::PictureHeight, scale) +
                           platform::menuBarHeightAt(scale) + frame.height;
    return width <= platform::usableWidth() && height <= platform::usableHeight();
}

// A scale a hair under a step (a display at 143.9 dots per inch) still
// takes the step. Larger windows only fit where a smaller one does. The
// frame is asked for only when the picture may grow: on X that asks the
// window manager.
platform::PictureScale chosenPictureScale() {
    constexpr int32_t LargestQuarters = 32;
    const float quarters = platform::displayScale() * float(platform::OwnSize.quarters) + 0.01f;
    const int32_t asked = quarters >= float(LargestQuarters) ? LargestQuarters
                          : quarters > 0                     ? int32_t(quarters)
                                                             : 0;
    platform::PictureScale chosen = platform::OwnSize;
    if (asked <= chosen.quarters) {
        return chosen;
    }
    const platform::FrameSize frame = platform::windowFrame();
    for (platform::PictureScale next{chosen.quarters + 1};
         next.quarters <= asked && windowFits(next, frame); next.quarters++) {
        chosen = next;
    }
    return chosen;
}

// The window grows or shrinks where it stands; the bar keeps its entries.
void followDisplayScale() {
    const platform::PictureScale chosen = chosenPictureScale();
    if (!state.shell.windowedMode || chosen == state.shell.pictureScale) {
        return;
    }
    state.shell.pictureScale = chosen;
    platform::setMenuScale(state.shell.pictureScale);
    sizeWindowToScale();
}

// The game itself goes on untouched; only the sprites died with the screen.
// The sounds outlive the switch.
void switchDisplayMode() {
    state.shell.windowedMode = !state.shell.windowedMode;
    openDisplay();
    present::loadSceneSprites();
    present::loadDigitSprites();
}

} // namespace app
