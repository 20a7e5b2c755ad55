// The program's two questions answered before the game starts: --help and
// --version. Started without arguments, the game runs as it always does.
#pragma once

namespace desktop {

// Returns only when the game should start, that is without arguments.
// --help and --version print their text on standard output and end the
// process with 0; anything else prints the usage on standard error and ends
// it with 2.
void readCommandLine(int argc, char** argv);

} // namespace desktop
