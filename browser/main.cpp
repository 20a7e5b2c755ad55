// The page's entry. The game starts as on the desktop; then every refresh
// of the display is offered to the paced host, which runs the frames that
// are due.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "app/paced_host.h"
#include "app/start_up.h"

extern "C" void glintfall_startDisplayLoop();

// Returns to the page's script, which goes on calling the refreshes. A
// start-up that fails ends the game before the loop starts.
int main() {
    app::startUp();
    glintfall_startDisplayLoop();
    return 0;
}

// `now` is the refresh's time stamp in milliseconds; returns the frames
// run. A game that ends unwinds out of the call and returns nothing.
extern "C" EMSCRIPTEN_KEEPALIVE int32_t glintfallDisplayRefresh(double now) {
    return app::paceRefresh(now);
}
