// A measuring probe for bench/frame_pacing.sh, loaded into the unchanged
// game with LD_PRELOAD: it passes every SDL_RenderPresent on to SDL and
// notes the moment the frame went to the display, as a line
// "<monotonic ns> <realtime ns>" in the file FRAME_PROBE_LOG names. The game
// itself never sees the variable.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

namespace {

int logFile = -1;

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

__attribute__((constructor)) void openLog() {
    const char* path = std::getenv("FRAME_PROBE_LOG");
    if (path != nullptr) {
        logFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    if (logFile >= 0) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld %lld\n",
                                         nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_REALTIME));
        if (write(logFile, line, size_t(length)) != length) {
            logFile = -1;
        }
    }
}
