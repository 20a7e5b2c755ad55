#include "desktop/console_answer.h"

namespace desktop {

// A program started from a terminal writes to it through its standard
// streams.
void writeAnswer(std::FILE* stream, const char* text) {
    std::fputs(text, stream);
}

} // namespace desktop
