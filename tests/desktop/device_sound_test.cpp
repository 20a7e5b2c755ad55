// The game's own mix on SDL's sound device, the output of every desktop
// without a sound server: SDL's disk driver writes what the device plays to
// a file, sample for sample, in real time. What the frames queue must be the
// mix exactly, with nothing lost or added, also while the frames are held
// away; and sounds played together are summed there as for the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "desktop/sound_device.h"
#include "platform/sound.h"
#include "tests/desktop/sound_frames.h"
#include "tests/support/square_tone.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using square_tone::loadTone;
using square_tone::tone;
using Samples = std::vector<int16_t>;

constexpr int32_t Rate = square_tone::Rate;
constexpr int32_t Tone = 1;
constexpr int32_t OtherTone = 2;
// The disk driver writes through a file buffer of a few kilobytes, and the
// device's queue holds well under 1000 samples: this much more on disk than
// when the last sound was mixed holds all of it.
constexpr std::uintmax_t BytesPastTheMix = 32768;

class DeviceSound : public ::testing::Test {
  protected:
    void SetUp() override {
        file = std::filesystem::temp_directory_path() /
               ("glintfall-device-sound-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        platform::initSound();
    }
    void TearDown() override {
        desktop::releaseSound();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(file);
    }

    std::uintmax_t onDisk() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        return error ? 0 : size;
    }

    // Waits until every voice has been mixed and the device has played it,
    // then closes the device and gives everything it played.
    Samples played(SoundFrames& frames) {
        EXPECT_TRUE(within(30s, [] { return desktop::playingVoices() == 0; }))
            << "the sound was never mixed to its end";
        const std::uintmax_t mixedBy = onDisk();
        EXPECT_TRUE(within(30s, [&] { return onDisk() > mixedBy + BytesPastTheMix; }))
            << "the device stopped playing";
        frames.held = true;
        desktop::releaseSound();
        std::ifstream in(file, std::ios::binary);
        Samples samples(onDisk() / sizeof(int16_t));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
        return samples;
    }

    std::filesystem::path file;
};

size_t firstSound(const Samples& samples) {
    return size_t(std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }) -
                  samples.begin());
}

// The played samples from the first sound on, as long as `length`, or what
// there is of them.
Samples fromFirstSound(const Samples& samples, size_t length) {
    const size_t first = firstSound(samples);
    const size_t end = std::min(samples.size(), first + length);
    return Samples(samples.begin() + long(std::min(first, end)), samples.begin() + long(end));
}

TEST_F(DeviceSound, TheDevicePlaysExactlyTheMixThenSilence) {
    const Samples wave = tone(Rate / 2);
    loadTone(Tone, wave);
    ASSERT_FALSE(desktop::soundOnServer());
    Samples samples;
    {
        SoundFrames frames;
        frames.wanted = Tone;
        samples = played(frames);
    }
    ASSERT_LT(firstSound(samples), samples.size()) << "nothing was played";
    EXPECT_EQ(fromFirstSound(samples, wave.size()), wave);
    const size_t after = firstSound(samples) + wave.size();
    EXPECT_EQ(Samples(samples.begin() + long(after), samples.end()),
              Samples(samples.size() - after, 0))
        << "silence after the sound";
}

// Without the stand-in for late frames the device would play silence for
// most of the 300 ms.
TEST_F(DeviceSound, FramesHeldAwayLoseNoSample) {
    const Samples wave = tone(Rate * 3 / 2);
    loadTone(Tone, wave);
    Samples samples;
    {
        SoundFrames frames;
        frames.wanted = Tone;
        ASSERT_TRUE(within(30s, [] { return desktop::playingVoices() == 1; }));
        std::this_thread::sleep_for(300ms);
        frames.held = true;
        std::this_thread::sleep_for(300ms);
        frames.held = false;
        samples = played(frames);
    }
    EXPECT_EQ(fromFirstSound(samples, wave.size()), wave);
}

// The second sound starts at whatever sample the frame had reached; from
// there on the two are summed, as the server gets them.
TEST_F(DeviceSound, SoundsPlayedTogetherAreSummed) {
    const Samples first = tone(Rate / 2);
    Samples second = tone(Rate / 4);
    std::transform(second.begin(), second.end(), second.begin(),
                   [](int16_t s) { return int16_t(s / 3); });
    loadTone(Tone, first);
    loadTone(OtherTone, second);
    Samples samples;
    {
        SoundFrames frames;
        frames.wanted = Tone;
        ASSERT_TRUE(within(30s, [] { return desktop::playingVoices() == 1; }));
        std::this_thread::sleep_for(100ms);
        frames.wanted = OtherTone;
        samples = played(frames);
    }
    const Samples heard = fromFirstSound(samples, first.size());
    ASSERT_EQ(heard.size(), first.size());
    const size_t start =
        size_t(std::mismatch(heard.begin(), heard.end(), first.begin()).first - heard.begin());
    ASSERT_LT(start, first.size() - second.size()) << "the second sound came too late";
    Samples expected = first;
    for (size_t n = 0; n < second.size(); n++) {
        expected[start + n] = int16_t(expected[start + n] + second[n]);
    }
    EXPECT_EQ(heard, expected);
}

} // namespace
