#include "app/window_events.h"

#include "app/commands.h"
#include "app/shutdown.h"
#include "platform/window.h"

namespace app {

void handleWindowEvent() {
    const int32_t event = platform::pollWindowEvent();
    if (event == platform::EventMenu) {
        runMenuCommand(platform::eventMenuItem());
    } else if (event == platform::EventClose) {
        shutdownAndExit();
    }
}

} // namespace app
