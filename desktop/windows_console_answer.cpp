#include "desktop/console_answer.h"

#include <windows.h>

namespace desktop {

namespace {

// A program without a console window (the GUI subsystem) starts with no
// standard streams, unless whoever started it redirected them to a file or
// a pipe.
bool redirected(std::FILE* stream) {
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console of the command prompt the program was started from, if any.
bool attachedToConsole(std::FILE* stream) {
    return AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stream) != nullptr;
}

} // namespace

// Started by a double click or a shortcut there is no console to write to:
// the text is shown in a message box instead.
void writeAnswer(std::FILE* stream, const char* text) {
    if (redirected(stream) || attachedToConsole(stream)) {
        std::fputs(text, stream);
        std::fflush(stream);
        return;
    }
    const UINT icon = stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxA(nullptr, text, "Glintfall", MB_OK | icon);
}

} // namespace desktop
