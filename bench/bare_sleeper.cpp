// A yardstick for bench/frame_pacing.sh: a program that does nothing but
// sleep 17 ms at a time, as the game's frame wait does, and prints each
// period between its wake-ups in milliseconds, one a line. On a quiet
// machine its periods are the floor under the game's: a period of it well
// over 17 ms is the machine waking a sleeper late, with no work to blame.
//
//   bare_sleeper [PERIODS]   (default: 600)
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    const int periods = argc > 1 ? std::atoi(argv[1]) : 600;
    double last = milliseconds();
    for (int i = 0; i < periods; i++) {
        const timespec period{0, 17'000'000};
        nanosleep(&period, nullptr);
        const double now = milliseconds();
        std::printf("%.3f\n", now - last);
        last = now;
    }
    return 0;
}
