#include "app/frame_loop.h"
#include "app/start_up.h"
#include "desktop/command_line.h"

// Answers --help and --version and starts nothing else; the game itself
// always ends with exit code 0.
int main(int argc, char** argv) {
    desktop::readCommandLine(argc, argv);
    app::startUp();
    app::runFrameLoop();
}
