#include "app/frame_loop.h"
#include "app/start_up.h"

// Takes no command line; every way out ends the process with exit code 0.
int main() {
    app::startUp();
    app::runFrameLoop();
}
