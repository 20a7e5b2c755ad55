#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/start_up.h"

// Answers --help and --version and starts nothing else; the game itself
// always ends with exit code 0.
int main(int argc, char** argv) {
    app::readCommandLine(argc, argv);
    app::startUp();
    app::runFrameLoop();
}
