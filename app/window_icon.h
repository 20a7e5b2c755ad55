// The game's icon, handed to the platform for every window it opens.
#pragma once

namespace app {

void handWindowIcon();

} // namespace app
