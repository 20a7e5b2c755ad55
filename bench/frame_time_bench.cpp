// The time a frame costs the game's thread from composing to showing: the
// composition, the staging and the flip of the real desktop backend, in the
// window on an X screen, over a seeded play of 20,000 frames without the
// frame's wait. Prints the median, the 90th percentile and the worst frame
// of the three together, and the median of each; on the clock and, as a
// busy machine does not change it much, in the thread's processor time.
//
//   scripts/with-xvfb.sh build/bench/frame_time_bench [FRAMES] [SEED]
//
// Target: the median frame within 50 microseconds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/start_up.h"
#include "app/window_events.h"
#include "game/random.h"
#include "platform/screen.h"
#include "present/compose.h"
#include "tests/support/seeded_player.h"

namespace {

using Clock = std::chrono::steady_clock;

double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

double at(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv) {
    const int32_t frames = argc > 1 ? std::atoi(argv[1]) : 20000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::atoi(argv[2])) : 1;
    app::startUp();
    game::seedRandom(seed);
    test_support::seatPlayer(seed);
    std::vector<double> whole, compose, stage, flip, processor;
    for (int32_t frame = 0; frame < frames; frame++) {
        app::handleWindowEvent();
        test_support::playerPresses();
        test_support::stepRules();
        const double ranBefore = threadMicroseconds();
        const Clock::time_point begun = Clock::now();
        present::composeFrame();
        const Clock::time_point composed = Clock::now();
        present::stageFrame();
        const Clock::time_point staged = Clock::now();
        platform::flipScreen();
        const Clock::time_point shown = Clock::now();
        processor.push_back(threadMicroseconds() - ranBefore);
        whole.push_back(microseconds(begun, shown));
        compose.push_back(microseconds(begun, composed));
        stage.push_back(microseconds(composed, staged));
        flip.push_back(microseconds(staged, shown));
    }
    std::printf("%d frames of seeded play (seed %u), windowed\n", frames, seed);
    std::printf("compose + stage + flip (us): median %.1f  p90 %.1f  worst %.1f\n", at(whole, 0.5),
                at(whole, 0.9), at(whole, 1.0));
    std::printf("median (us): compose %.1f  stage %.1f  flip %.1f\n", at(compose, 0.5),
                at(stage, 0.5), at(flip, 0.5));
    std::printf("processor time of the three (us): median %.1f  p90 %.1f  worst %.1f\n",
                at(processor, 0.5), at(processor, 0.9), at(processor, 1.0));
    return 0;
}
