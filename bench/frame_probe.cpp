// A measuring probe for bench/frame_pacing.sh, loaded into the unchanged
// game with LD_PRELOAD: it passes SDL's calls on to SDL and notes the
// moments a frame went to the display (SDL_RenderPresent, or
// SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects for a picture put
// straight onto the window's surface) and a window was made (SDL_CreateWindow), as lines
// "P <monotonic ns> <realtime ns> <process cpu ns>" and the same with "W"
// in the file FRAME_PROBE_LOG names. A frame in which nothing of the
// picture changed sends nothing to the display, so the frames' own moments
// are noted too, as "F". A frame reads its keys (SDL_PumpEvents), hands
// its picture over (a look at the window's surface) and flips (another
// look), with its wait before the flip or before the keys: the second look
// after the keys is the flip. A frame the platform holds still reads no
// keys: its flip is the first look after its wait (clock_nanosleep). The processor time the process
// has used so far tells the cost of the start-up apart from the time it spent waiting for a
// processor on a busy machine. The game itself never sees the variable.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace {

int logFile = -1;
thread_local bool waited = false;
thread_local bool keysRead = false;
thread_local int looksSinceKeys = 0;

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void note(char kind) {
    if (logFile < 0) {
        return;
    }
    char line[80];
    const int length =
        std::snprintf(line, sizeof line, "%c %lld %lld %lld\n", kind, nanoseconds(CLOCK_MONOTONIC),
                      nanoseconds(CLOCK_REALTIME), nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    if (write(logFile, line, size_t(length)) != length) {
        logFile = -1;
    }
}

template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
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
    static const Present present = next<Present>("SDL_RenderPresent");
    present(renderer);
    note('P');
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    using Update = int (*)(SDL_Window*);
    static const Update update = next<Update>("SDL_UpdateWindowSurface");
    const int result = update(window);
    note('P');
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
    static const Update update = next<Update>("SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, count);
    note('P');
    return result;
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* until, timespec* left) {
    using Sleep = int (*)(clockid_t, int, const timespec*, timespec*);
    static const Sleep sleep = next<Sleep>("clock_nanosleep");
    const int result = sleep(clock, flags, until, left);
    waited = true;
    return result;
}

extern "C" void SDL_PumpEvents() {
    using Pump = void (*)();
    static const Pump pump = next<Pump>("SDL_PumpEvents");
    keysRead = true;
    looksSinceKeys = 0;
    pump();
}

extern "C" SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    using Get = SDL_Surface* (*)(SDL_Window*);
    static const Get get = next<Get>("SDL_GetWindowSurface");
    looksSinceKeys += 1;
    if (keysRead ? looksSinceKeys == 2 : waited) {
        keysRead = false;
        note('F');
    }
    waited = false;
    return get(window);
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h,
                                        unsigned flags) {
    using Create = SDL_Window* (*)(const char*, int, int, int, int, unsigned);
    static const Create create = next<Create>("SDL_CreateWindow");
    note('W');
    return create(title, x, y, w, h, flags);
}
