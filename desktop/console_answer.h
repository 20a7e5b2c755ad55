// Where the program's answers to its command line go: --help and --version
// on standard output, the usage on standard error.
#pragma once

#include <cstdio>

namespace desktop {

// Writes TEXT to STREAM (stdout or stderr) where the person who started the
// program reads it.
void writeAnswer(std::FILE* stream, const char* text);

} // namespace desktop
