// Programs whose delay from a key to the picture is known by how they are
// built, to check bench/key_latency.sh itself. Each toggles a white box on
// a black window at P.
//
//   key_latency_control at-once   repaints as soon as the key comes
//   key_latency_control later MS  repaints MS ms after it
//   key_latency_control floor     a 60 Hz loop that reads its keys just
//                                 before each flip: the least a 60 Hz game
//                                 can do
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Window* window = nullptr;
bool boxShown = false;

void show() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (boxShown) {
        const SDL_Rect box{200, 150, 240, 180};
        SDL_FillRect(surface, &box, SDL_MapRGB(surface->format, 255, 255, 255));
    }
    SDL_UpdateWindowSurface(window);
}

// True when P went down; false for everything else. Ends the program when
// its window is closed.
bool takeEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        std::exit(0);
    }
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
           event.key.keysym.scancode == SDL_SCANCODE_P;
}

[[noreturn]] void repaintOnKey(uint32_t delay) {
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        if (takeEvent(event)) {
            SDL_Delay(delay);
            boxShown = !boxShown;
            show();
        }
    }
    std::exit(1);
}

[[noreturn]] void floorLoop() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / 60;
    uint64_t due = SDL_GetPerformanceCounter() + period;
    for (;;) {
        for (uint64_t now = SDL_GetPerformanceCounter(); now < due;
             now = SDL_GetPerformanceCounter()) {
            const uint64_t left = (due - now) * 1000000 / frequency;
            // The last millisecond is waited out to the dot: this is the
            // floor, not a model of good manners.
            SDL_Delay(left >= 2000 ? static_cast<uint32_t>(left / 1000 - 1) : 0);
        }
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            boxShown = takeEvent(event) ? !boxShown : boxShown;
        }
        show();
        due += period;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 2;
    }
    window = SDL_CreateWindow("key latency control", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              640, 480, 0);
    show();
    if (std::strcmp(argv[1], "at-once") == 0) {
        repaintOnKey(0);
    }
    if (std::strcmp(argv[1], "later") == 0 && argc > 2) {
        repaintOnKey(static_cast<uint32_t>(std::atoi(argv[2])));
    }
    if (std::strcmp(argv[1], "floor") == 0) {
        floorLoop();
    }
    return 2;
}
