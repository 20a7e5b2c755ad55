// The game's own mix on a sound server (a private PulseAudio server, run by
// scripts/with-sound-server.sh, whose null sink "silent" is listened to at
// its monitor): what the frames hand over arrives whole, a frame loop held
// away leaves no silence, and a named SDL driver or a missing server gives
// SDL's own device the sounds instead.
#include <gtest/gtest.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/sound_device.h"
#include "platform/sound.h"
#include "tests/desktop/sound_frames.h"
#include "tests/support/square_tone.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using square_tone::loadTone;
using square_tone::tone;

constexpr int32_t Rate = square_tone::Rate;
constexpr int32_t ShortTone = 1;
constexpr int32_t Tone = 2;
// A run of silence this long inside a sound is a gap: the server's
// resampling may touch zero for a sample or two.
constexpr size_t GapSamples = Rate / 1000;

// Everything the sink's monitor hands on, from the start.
class Monitor {
  public:
    Monitor() {
        const pa_sample_spec format{PA_SAMPLE_S16LE, Rate, 1};
        const pa_buffer_attr buffering{UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX,
                                       uint32_t(Rate / 50 * sizeof(int16_t))};
        int error = 0;
        monitor = pa_simple_new(nullptr, "sound test", PA_STREAM_RECORD, "silent.monitor",
                                "monitor", &format, nullptr, &buffering, &error);
        if (monitor != nullptr) {
            listener = std::thread([this] { listen(); });
        }
    }
    ~Monitor() {
        listening = false;
        if (listener.joinable()) {
            listener.join();
        }
        if (monitor != nullptr) {
            pa_simple_free(monitor);
        }
    }
    bool ready() const { return monitor != nullptr; }
    std::vector<int16_t> heard() {
        std::lock_guard<std::mutex> guard(lock);
        return samples;
    }

  private:
    void listen() {
        int16_t chunk[Rate / 100];
        int error = 0;
        while (listening && pa_simple_read(monitor, chunk, sizeof chunk, &error) == 0) {
            std::lock_guard<std::mutex> guard(lock);
            samples.insert(samples.end(), chunk, chunk + std::size(chunk));
        }
    }
    pa_simple* monitor = nullptr;
    std::atomic<bool> listening{true};
    std::mutex lock;
    std::vector<int16_t> samples;
    std::thread listener;
};

// The tone as heard: its first to its last sample, and the silence inside.
struct Heard {
    size_t length = 0;
    size_t gaps = 0;
    size_t silent = 0;
};

Heard measure(const std::vector<int16_t>& samples, size_t from) {
    Heard heard;
    size_t first = samples.size(), last = 0, run = 0;
    for (size_t n = from; n < samples.size(); n++) {
        if (samples[n] == 0) {
            run++;
            continue;
        }
        if (first == samples.size()) {
            first = n;
        } else if (run >= GapSamples) {
            heard.gaps++;
            heard.silent += run;
        }
        run = 0;
        last = n;
    }
    heard.length = first <= last ? last - first + 1 : 0;
    return heard;
}

using Frames = SoundFrames;

// Waits until a sound played from sample `from` on has been heard from
// start to end, with half a second of silence after it.
Heard hear(Monitor& monitor, size_t from, size_t length) {
    Heard heard;
    within(30s, [&] {
        const std::vector<int16_t> samples = monitor.heard();
        heard = measure(samples, from);
        return heard.length >= length && samples.size() > from + heard.length + Rate / 2;
    });
    return heard;
}

// A new stream plays only once the server's sink has taken it in, which on
// a sink that was idle takes a while: a short sound is played, and heard,
// first. Gives the first sample after it.
size_t soundFlowing(Monitor& monitor, Frames& frames) {
    frames.wanted = ShortTone;
    // Its start may go by the monitor before the sink mixes it in.
    EXPECT_GT(hear(monitor, 0, 1).length, 0u) << "the short sound was never heard";
    return monitor.heard().size();
}

bool threadNamed(const std::string& wanted) {
    bool found = false;
    DIR* tasks = opendir("/proc/self/task");
    while (dirent* entry = tasks != nullptr ? readdir(tasks) : nullptr) {
        std::string name;
        std::getline(std::ifstream("/proc/self/task/" + std::string(entry->d_name) + "/comm"),
                     name);
        found = found || name == wanted;
    }
    if (tasks != nullptr) {
        closedir(tasks);
    }
    return found;
}

class ServerSound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "run under scripts/with-sound-server.sh";
        unsetenv("SDL_AUDIODRIVER");
    }
    void TearDown() override { desktop::releaseSound(); }
};

TEST_F(ServerSound, WhatTheFramesHandOverArrivesWhole) {
    Monitor monitor;
    ASSERT_TRUE(monitor.ready());
    const std::vector<int16_t> wave = tone(Rate / 2);
    platform::initSound();
    loadTone(ShortTone, tone(Rate / 50));
    loadTone(Tone, wave);
    ASSERT_TRUE(desktop::soundOnServer());
    EXPECT_TRUE(threadNamed("GlintfallSound"));
    Heard heard;
    {
        Frames frames;
        const size_t from = soundFlowing(monitor, frames);
        frames.wanted = Tone;
        heard = hear(monitor, from, wave.size());
    }
    EXPECT_NEAR(double(heard.length), double(wave.size()), 50.0);
    EXPECT_EQ(heard.gaps, 0u);
}

// Without the stand-in for late frames, the sound would stop for the 400 ms
// the frames are held away.
TEST_F(ServerSound, FramesHeldAwayLeaveNoSilence) {
    Monitor monitor;
    ASSERT_TRUE(monitor.ready());
    const std::vector<int16_t> wave = tone(Rate * 3 / 2);
    platform::initSound();
    loadTone(ShortTone, tone(Rate / 50));
    loadTone(Tone, wave);
    ASSERT_TRUE(desktop::soundOnServer());
    Heard heard;
    {
        Frames frames;
        const size_t from = soundFlowing(monitor, frames);
        frames.wanted = Tone;
        std::this_thread::sleep_for(300ms);
        frames.held = true;
        std::this_thread::sleep_for(400ms);
        frames.held = false;
        heard = hear(monitor, from, wave.size());
    }
    EXPECT_NEAR(double(heard.length), double(wave.size()), 50.0);
    // A loaded machine may delay the stand-in by a few milliseconds; the
    // frames' absence would cost 400 ms.
    EXPECT_LT(heard.silent, size_t(Rate / 20)) << heard.gaps << " gaps";
}

TEST_F(ServerSound, ANamedSdlDriverGetsTheSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::initSound();
    loadTone(Tone, tone(Rate));
    EXPECT_FALSE(desktop::soundOnServer());
    platform::playSound(Tone);
    EXPECT_EQ(desktop::playingVoices(), 1) << "the game's mix on the dummy device";
}

TEST_F(ServerSound, WithoutAServerTheGameGoesOn) {
    const std::string server = std::getenv("PULSE_SERVER");
    setenv("PULSE_SERVER", "unix:/nonexistent/native", 1);
    const Clock::time_point start = Clock::now();
    platform::initSound();
    loadTone(Tone, tone(Rate));
    platform::playSound(Tone);
    platform::feedSound();
    EXPECT_FALSE(desktop::soundOnServer());
    EXPECT_LT(Clock::now() - start, 10s) << "no wait for a server that is not there";
    desktop::releaseSound();
    setenv("PULSE_SERVER", server.c_str(), 1);
}

} // namespace
