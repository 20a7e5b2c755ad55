#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/start_up.h"

// Takes no command line; every way out ends the process with exit code 0.
int main(int argc, char** argv) {
    app::readCommandLine(argc, argv);
    app::startUp();
    app::runFrameLoop();
}
