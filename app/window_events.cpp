#include "app/window_events.h"

#include "app/commands.h"
#include "app/display.h"
#include "app/shutdown.h"
#include "platform/window.h"

namespace app {

void handleWindowEvent() {
    const platform::WindowEvent event = platform::pollWindowEvent();
    if (event == platform::WindowEvent::Menu) {
        runMenuCommand(platform::eventMenuItem());
    } else if (event == platform::WindowEvent::Close) {
        shutdownAndExit();
    } else if (event == platform::WindowEvent::ScaleChanged) {
        followDisplayScale();
    }
}

} // namespace app
