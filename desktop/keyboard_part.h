// What the window's own question box asks of the keyboard part of the
// desktop backend.
#pragma once

namespace desktop {

// Every key down now, and every press since the last reading, reads up to
// the game until the key is let go: keys used in a box are the box's.
void keepKeysUpUntilLetGo();

} // namespace desktop
