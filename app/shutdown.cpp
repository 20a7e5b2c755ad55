#include "app/shutdown.h"

#include <cstdlib>

#include "platform/window.h"

namespace app {

void shutdownAndExit() {
    platform::releasePlatform();
    std::exit(0);
}

} // namespace app
