// The events of the window: menu commands and the close request.
#pragma once

namespace app {

// Takes at most one event; a close request ends the program at once.
void handleWindowEvent();

} // namespace app
