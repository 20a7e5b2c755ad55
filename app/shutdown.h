// The one way out of the program.
#pragma once

namespace app {

// Releases the platform and ends the process with exit code 0.
[[noreturn]] void shutdownAndExit();

} // namespace app
