// The game's sound as a player hears it through a PulseAudio server: how
// long from the game asking for a sound to the sound reaching the server's
// sink, whether a long sound comes through whole, without a gap, also when
// the frames stop for a while, and how often the sound's threads wake. It
// plays through the game's own sound module, from a loop of 17 ms frames as
// the game's, and listens at the monitor of the server's sink, so it is run
// by bench/sound_delay.sh on a private server whose null sink is "silent".
//
// The delay is measured up to the moment the monitor hands the sound on,
// so it includes the monitor's own few milliseconds: figures compare one
// build with another on the same machine, not with a clock on the wall.
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "desktop/sound_device.h"
#include "platform/sound.h"
#include "tests/support/square_tone.h"

namespace {

using square_tone::loadTone;
using square_tone::tone;
using Clock = std::chrono::steady_clock;

constexpr int32_t Rate = square_tone::Rate;
constexpr int32_t ShortTone = 1;
constexpr int32_t LongTone = 2;
constexpr int32_t Trials = 60;
constexpr int32_t LongToneSeconds = 3;

// What the monitor has handed on: every sample since the start, and for
// each Chunk of them the moment its last sample was mixed by the sink,
// worked out from the monitor's own latency as it is read.
struct Heard {
    std::mutex lock;
    std::vector<int16_t> samples;
    std::vector<Clock::time_point> mixed;
};

constexpr int32_t Chunk = Rate / 100;
Heard heard;
std::atomic<bool> listening{true};

void listen(pa_simple* monitor) {
    int16_t chunk[Chunk];
    while (listening) {
        int error = 0;
        if (pa_simple_read(monitor, chunk, sizeof chunk, &error) < 0) {
            std::fprintf(stderr, "reading the monitor failed: %d\n", error);
            std::exit(1);
        }
        // The sample after the chunk's last was mixed `latency` ago.
        const pa_usec_t latency = pa_simple_get_latency(monitor, &error);
        const Clock::time_point last = Clock::now() - std::chrono::microseconds(latency) -
                                       std::chrono::microseconds(1000000 / Rate);
        std::lock_guard<std::mutex> guard(heard.lock);
        heard.samples.insert(heard.samples.end(), chunk, chunk + Chunk);
        heard.mixed.push_back(last);
    }
}

// The game's frames: a sound asked for is played in the next frame, whose
// end hands the sound on, as the game's frame loop does. `stalled` holds
// the frames back, as a busy game thread would be.
constexpr auto FramePeriod = std::chrono::milliseconds(17);
std::atomic<int32_t> wanted{-1};
std::atomic<bool> stalled{false};
std::atomic<bool> running{true};
std::mutex askedLock;
Clock::time_point askedAt;

void runFrames() {
    Clock::time_point next = Clock::now();
    while (running) {
        const int32_t number = wanted.exchange(-1);
        if (number >= 0) {
            std::lock_guard<std::mutex> guard(askedLock);
            askedAt = Clock::now();
            platform::playSound(number);
        }
        if (!stalled) {
            platform::feedSound();
        }
        next += FramePeriod;
        std::this_thread::sleep_until(next);
    }
}

size_t heardSoFar() {
    std::lock_guard<std::mutex> guard(heard.lock);
    return heard.samples.size();
}

// The first sample at or after `from` that is not silence, if any.
bool firstSound(size_t from, size_t& at) {
    std::lock_guard<std::mutex> guard(heard.lock);
    for (size_t n = from; n < heard.samples.size(); n++) {
        if (heard.samples[n] != 0) {
            at = n;
            return true;
        }
    }
    return false;
}

bool silentSince(size_t from) {
    size_t at = 0;
    return !firstSound(from, at);
}

Clock::time_point mixedAt(size_t sample) {
    std::lock_guard<std::mutex> guard(heard.lock);
    const auto after = Chunk - 1 - int32_t(sample % Chunk);
    return heard.mixed[sample / Chunk] - std::chrono::microseconds(int64_t(after) * 1000000 / Rate);
}

// Waits, with a deadline, for the condition; false when it never held.
template <typename Condition> bool within(double seconds, Condition condition) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    while (!condition()) {
        if (Clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The voluntary context switches of the sound module's own threads: SDL's
// sound thread and its sound server's device watcher, or the game's own
// stand-in for late frames. The frames' thread stands for the game's.
int64_t soundWakeups() {
    int64_t total = 0;
    DIR* tasks = opendir("/proc/self/task");
    while (dirent* entry = tasks != nullptr ? readdir(tasks) : nullptr) {
        const std::string task = "/proc/self/task/" + std::string(entry->d_name);
        std::string name;
        std::getline(std::ifstream(task + "/comm"), name);
        if (name.rfind("SDL", 0) != 0 && name.rfind("Pulse", 0) != 0 &&
            name.rfind("Glintfall", 0) != 0) {
            continue;
        }
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                total += std::stoll(line.substr(24));
            }
        }
    }
    if (tasks != nullptr) {
        closedir(tasks);
    }
    return total;
}

// The sound before is over: the last 100 ms heard were silence.
void awaitQuiet() {
    const auto quiet = [] {
        const size_t now = heardSoFar();
        return now > Rate / 10 && silentSince(now - Rate / 10);
    };
    if (!within(5, quiet)) {
        std::printf("the sound never went quiet\n");
        std::exit(1);
    }
}

// Has the next frame play the sound, and gives the first of its samples
// that the sink got.
size_t play(int32_t number) {
    const size_t from = heardSoFar();
    wanted = number;
    size_t at = 0;
    if (!within(5, [&] { return firstSound(from, at); })) {
        std::printf("a sound never reached the sink\n");
        std::exit(1);
    }
    return at;
}

Clock::time_point lastAsked() {
    std::lock_guard<std::mutex> guard(askedLock);
    return askedAt;
}

// The sample format pa_simple_new takes, named by its place among the
// call's parameters: the sixth.
template <typename Result, typename... Parameters>
std::tuple<Parameters...> parametersOf(Result (*)(Parameters...));
using SampleFormat = std::remove_cv_t<
    std::remove_pointer_t<std::tuple_element_t<5, decltype(parametersOf(pa_simple_new))>>>;

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1))];
}

// The latency the sink was set to for the streams it plays now, as the
// server reports it; 0 when it does not.
double sinkLatencyMs() {
    FILE* sinks = popen("pactl list sinks", "r");
    char line[256];
    double configured = 0;
    while (sinks != nullptr && std::fgets(line, sizeof line, sinks) != nullptr) {
        const char* at = std::strstr(line, "configured ");
        if (std::strstr(line, "Latency:") != nullptr && at != nullptr) {
            configured = std::atof(at + 11) / 1000;
        }
    }
    if (sinks != nullptr) {
        pclose(sinks);
    }
    return configured;
}

void measureDelay() {
    std::mt19937 phase(7);
    std::vector<double> delays;
    for (int32_t trial = 0; trial < Trials; trial++) {
        // A pause of a random length after the sound before, so that the
        // sounds fall at every point of the sound buffers' cycle.
        awaitQuiet();
        std::this_thread::sleep_for(std::chrono::microseconds(phase() % 50000));
        const size_t at = play(ShortTone);
        delays.push_back(
            std::chrono::duration<double, std::milli>(mixedAt(at) - lastAsked()).count());
    }
    const double sink = sinkLatencyMs();
    std::printf("delay from asking to the sink's mixing, %d sounds: median %.1f ms, 90th "
                "percentile %.1f ms, worst %.1f ms\n",
                Trials, percentile(delays, 0.5), percentile(delays, 0.9),
                *std::max_element(delays.begin(), delays.end()));
    std::printf("the sink's own latency (a sound card's buffer after the mixing): %.1f ms\n", sink);
    std::printf("delay from asking to hearing: median %.1f ms, worst %.1f ms\n",
                percentile(delays, 0.5) + sink,
                *std::max_element(delays.begin(), delays.end()) + sink);
}

// A long sound must arrive whole: as many samples from its first to its
// last as it has, none of them silence. With `stall`, the frames stop for
// 300 ms in its middle.
void measureGaps(bool stall) {
    awaitQuiet();
    const size_t first = play(LongTone);
    if (stall) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        stalled = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stalled = false;
    }
    const auto over = [&] { return heardSoFar() > first + Rate * LongToneSeconds + Rate / 2; };
    if (!within(LongToneSeconds + 5, over)) {
        std::printf("the long sound never ended\n");
        std::exit(1);
    }
    // The server's resampling rings on a few samples at the ends, and may
    // pass through zero inside; a gap is a run of silence of 1 ms or more.
    std::lock_guard<std::mutex> guard(heard.lock);
    size_t last = first, gaps = 0, run = 0;
    for (size_t n = first; n < heard.samples.size(); n++) {
        if (heard.samples[n] != 0) {
            gaps += run >= size_t(Rate / 1000);
            run = 0;
            last = n;
        } else {
            run++;
        }
    }
    std::printf("a %d s sound%s: %zu samples from its first to its last (%d played), %zu gaps: "
                "%s\n",
                LongToneSeconds, stall ? ", the frames stopped for 300 ms in it" : "",
                last - first + 1, Rate * LongToneSeconds, gaps, gaps == 0 ? "whole" : "GAPS");
}

// Wake-ups a second of the sound's threads, with the device open and no
// sound, then with a short sound every 300 ms, as in play.
void measureWakeups() {
    for (const bool playing : {false, true}) {
        const int64_t before = soundWakeups();
        const Clock::time_point start = Clock::now();
        for (int32_t n = 0; n < 20; n++) {
            if (playing) {
                wanted = ShortTone;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("wake-ups a second of the sound's threads, %s: %.0f\n",
                    playing ? "a sound every 300 ms" : "no sound",
                    double(soundWakeups() - before) / seconds);
    }
}

} // namespace

int main() {
    const SampleFormat format{PA_SAMPLE_S16LE, Rate, 1};
    // The monitor asks for 50 ms at a time: a monitor that asks for less
    // makes the sink mix in smaller pieces than the game's sound asks for,
    // which would change what is measured.
    const pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                              uint32_t(Rate / 20 * sizeof(int16_t))};
    int error = 0;
    pa_simple* monitor =
        pa_simple_new(nullptr, "sound delay bench", PA_STREAM_RECORD, "silent.monitor", "monitor",
                      &format, nullptr, &attr, &error);
    if (monitor == nullptr) {
        std::fprintf(stderr, "no sound server with a sink named silent: %d\n", error);
        return 1;
    }
    std::thread listener(listen, monitor);
    platform::initSound();
    loadTone(ShortTone, tone(Rate / 25));
    loadTone(LongTone, tone(Rate * LongToneSeconds));
    std::thread frames(runFrames);
    // The first sound opens the server's stream, once in a run.
    play(ShortTone);
    measureDelay();
    measureGaps(false);
    measureGaps(true);
    measureWakeups();
    running = false;
    frames.join();
    desktop::releaseSound();
    listening = false;
    listener.join();
    pa_simple_free(monitor);
    return 0;
}
