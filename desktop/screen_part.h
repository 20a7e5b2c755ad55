// What the release and the window's happenings ask of the screen part of the
// desktop backend.
#pragma once

namespace desktop {

// The staged picture and the stretch's buffers freed, as at shutdown.
void releaseScreen();
// The display may have lost what the window showed (it was covered, hidden
// or restored): the next flip shows the whole picture.
void spoilScreen();

} // namespace desktop
