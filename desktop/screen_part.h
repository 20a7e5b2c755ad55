// What the release asks of the screen part of the desktop backend.
#pragma once

namespace desktop {

// The staged picture and the stretch's buffers freed, as at shutdown.
void releaseScreen();

} // namespace desktop
