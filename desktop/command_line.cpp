#include "desktop/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/console_answer.h"

namespace desktop {

namespace {

constexpr const char* Usage = "usage: glintfall [--help | --version]\n";

constexpr const char* Help =
    "Glintfall, a falling-gem puzzle game.\n"
    "\n"
    "usage: glintfall [--help | --version]\n"
    "\n"
    "Without arguments the game opens its window; it needs a desktop of at\n"
    "least 800 x 600 pixels.\n"
    "\n"
    "  S or Return         start a game from the title\n"
    "  Left, Right         move the block a column\n"
    "  Down                drop the block\n"
    "  Y or Z              turn the gems counter-clockwise\n"
    "  X or Space          turn the gems clockwise\n"
    "  P                   pause\n"
    "  M                   sound effects on or off\n"
    "  Left Alt + F        windowed or full-desktop display\n"
    "  Left Alt + B        back to the title\n"
    "  Left Alt + Q        quit\n"
    "\n"
    "  --help              show this text\n"
    "  --version           show the version\n";

constexpr const char* Version = "Glintfall " GLINTFALL_VERSION "\n"
                                "Copyright 2026 The Glintfall developers\n"
                                "MIT License\n";

[[noreturn]] void answer(const char* text) {
    writeAnswer(stdout, text);
    std::exit(0);
}

} // namespace

void readCommandLine(int argc, char** argv) {
    if (argc < 2) {
        return;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        answer(Help);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        answer(Version);
    }
    writeAnswer(stderr, Usage);
    std::exit(2);
}

} // namespace desktop
