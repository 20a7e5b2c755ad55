// The build without the server output (Windows, and a Linux build with
// GLINTFALL_DESKTOP_PORTABLE): no server is ever found, and SDL's own device
// plays the game's mix.
#include "desktop/sound_outputs.h"

namespace desktop {

const bool serverSoundBuilt = false;

bool openServerSound() {
    return false;
}

void handOverToServer() {}

void closeServerSound() {}

} // namespace desktop
