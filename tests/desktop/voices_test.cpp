// The game's own mix, for every output: the voices' sums, their starts
// and ends, a mix handed over in pieces, and the conversion of every kind of
// sample the contract takes to the mix's format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "desktop/voices.h"

namespace {

using desktop::clearVoices;
using desktop::loadVoice;
using desktop::mixVoices;
using desktop::startVoice;
using desktop::takeBackVoices;
using desktop::voicesPlaying;
using platform::SoundSamples;

using Samples = std::vector<int16_t>;

// Signed 16-bit samples at the mix's own rate pass through unchanged.
SoundSamples asIs(const Samples& samples) {
    return {desktop::VoiceRate, 1, 16, reinterpret_cast<const uint8_t*>(samples.data()),
            samples.size() * sizeof(int16_t)};
}

Samples mixed(size_t count) {
    Samples mix(count, int16_t{123});
    mixVoices(mix.data(), mix.size());
    return mix;
}

class Voices : public ::testing::Test {
  protected:
    void TearDown() override { clearVoices(); }
};

TEST_F(Voices, NothingPlayingMixesSilence) {
    EXPECT_EQ(mixed(5), Samples(5, 0));
    const Samples sound{1, 2, 3};
    const SoundSamples samples = asIs(sound);
    loadVoice(1, &samples);
    EXPECT_EQ(mixed(5), Samples(5, 0)) << "loaded is not playing";
    EXPECT_EQ(voicesPlaying(0), 0);
}

struct MixCase {
    const char* name;
    Samples first;
    Samples second;
    Samples expected;
};

TEST_F(Voices, TwoVoicesAddUpAndHoldToTheSixteenBitRange) {
    const MixCase cases[] = {
        {"plain sums", {100, -200, 300}, {1, 2, 3}, {101, -198, 303, 0}},
        {"a shorter voice ends in silence", {5}, {7, 7, 7}, {12, 7, 7, 0}},
        {"too loud", {30000, -30000, 32767}, {10000, -10000, 1}, {32767, -32768, 32767, 0}},
        {"cancelling", {-500, 500}, {500, -500}, {0, 0, 0, 0}},
    };
    for (const MixCase& mixCase : cases) {
        SCOPED_TRACE(mixCase.name);
        const SoundSamples first = asIs(mixCase.first);
        const SoundSamples second = asIs(mixCase.second);
        loadVoice(1, &first);
        loadVoice(2, &second);
        startVoice(1);
        startVoice(2);
        EXPECT_EQ(voicesPlaying(0), 2);
        EXPECT_EQ(mixed(4), mixCase.expected);
        EXPECT_EQ(voicesPlaying(0), 0);
        clearVoices();
    }
}

TEST_F(Voices, AMixHandedOverInPiecesIsTheSameSound) {
    Samples ramp(1000);
    for (size_t n = 0; n < ramp.size(); ++n) {
        ramp[n] = static_cast<int16_t>(n * 31);
    }
    const SoundSamples sound = asIs(ramp);
    loadVoice(4, &sound);
    startVoice(4);
    Samples pieces;
    for (size_t piece : {1u, 255u, 256u, 7u, 600u}) {
        const Samples next = mixed(piece);
        pieces.insert(pieces.end(), next.begin(), next.end());
    }
    ramp.resize(pieces.size(), 0);
    EXPECT_EQ(pieces, ramp);
}

TEST_F(Voices, ASoundPlayedAgainStartsOverWhileOthersPlayOn) {
    const Samples high{1000, 1001, 1002, 1003};
    const Samples low{1, 2, 3, 4};
    const SoundSamples highSound = asIs(high);
    const SoundSamples lowSound = asIs(low);
    loadVoice(10, &highSound);
    loadVoice(11, &lowSound);
    startVoice(10);
    startVoice(11);
    EXPECT_EQ(mixed(2), (Samples{1001, 1003}));
    startVoice(10);
    EXPECT_EQ(mixed(3), (Samples{1003, 1005, 1002}));
    EXPECT_EQ(voicesPlaying(0), 1);
}

TEST_F(Voices, LoadingAgainOrEmptyingStopsTheVoice) {
    const Samples sound{9, 9, 9, 9};
    const SoundSamples samples = asIs(sound);
    loadVoice(3, &samples);
    startVoice(3);
    loadVoice(3, &samples);
    EXPECT_EQ(voicesPlaying(0), 0) << "a sound loaded again";
    EXPECT_EQ(mixed(2), Samples(2, 0));
    startVoice(3);
    loadVoice(3, nullptr);
    EXPECT_EQ(voicesPlaying(0), 0) << "a number emptied";
    startVoice(3);
    startVoice(99);
    EXPECT_EQ(voicesPlaying(0), 0) << "numbers without a sound";
    EXPECT_EQ(mixed(2), Samples(2, 0));
}

// What an output had queued and gives back is mixed again: the same
// samples, ended voices and voices that started inside it included, with a
// change made meanwhile taking effect at its first sample.
TEST_F(Voices, AMixTakenBackIsMixedAgainWithTheChangeAtItsHead) {
    const Samples early{10, 20, 30};
    const Samples late{1, 2, 3, 4, 5, 6};
    const Samples other{1000, 1000};
    const SoundSamples earlySound = asIs(early);
    const SoundSamples lateSound = asIs(late);
    const SoundSamples otherSound = asIs(other);
    loadVoice(1, &earlySound);
    loadVoice(2, &lateSound);
    loadVoice(3, &otherSound);
    startVoice(1);
    const Samples first = mixed(2);
    startVoice(2);
    const Samples queued = mixed(4);
    EXPECT_EQ(first, (Samples{10, 20}));
    EXPECT_EQ(queued, (Samples{31, 2, 3, 4}));
    takeBackVoices(4);
    EXPECT_EQ(mixed(4), queued) << "taken back and mixed again unchanged";
    takeBackVoices(4);
    startVoice(3);
    startVoice(1);
    EXPECT_EQ(mixed(5), (Samples{1011, 1022, 33, 4, 5}));
    EXPECT_EQ(voicesPlaying(0), 1);
    EXPECT_EQ(voicesPlaying(3), 2) << "the last three samples not played yet";
}

struct Conversion {
    const char* name;
    int32_t rate;
    int32_t channels;
    int32_t bits;
    std::vector<uint8_t> frame; // one sample frame, repeated
    int16_t level;              // the mix's steady level for it
    double lengthRatio;         // mix samples per sample frame
};

// A steady level keeps its value through SDL's conversion, whatever the
// rate (within the resampling filter's gain, a few parts in a thousand),
// and the length follows the rate.
TEST_F(Voices, EveryKindOfSampleComesOutAtTheMixRate) {
    const Conversion conversions[] = {
        {"8-bit, 11025 Hz (the built-in sounds)", 11025, 1, 8, {192}, 16384, 2.0},
        {"8-bit, silence", 11025, 1, 8, {128}, 0, 2.0},
        {"16-bit, 44100 Hz", 44100, 1, 16, {0x00, 0xF0}, -4096, 0.5},
        {"16-bit stereo, both sides alike", 22050, 2, 16, {0x00, 0x10, 0x00, 0x10}, 4096, 1.0},
        {"8-bit stereo, 8000 Hz", 8000, 2, 8, {64, 64}, -16384, 22050.0 / 8000},
    };
    for (const Conversion& conversion : conversions) {
        SCOPED_TRACE(conversion.name);
        const size_t frames = 4000;
        std::vector<uint8_t> bytes;
        for (size_t n = 0; n < frames; ++n) {
            bytes.insert(bytes.end(), conversion.frame.begin(), conversion.frame.end());
        }
        const SoundSamples samples{conversion.rate, conversion.channels, conversion.bits,
                                   bytes.data(), bytes.size()};
        loadVoice(1, &samples);
        startVoice(1);
        const auto expected = static_cast<size_t>(frames * conversion.lengthRatio);
        const Samples mix = mixed(expected + 200);
        size_t length = mix.size();
        while (length > 0 && mix[length - 1] == 0) {
            --length;
        }
        if (conversion.level != 0) {
            EXPECT_NEAR(static_cast<double>(length), static_cast<double>(expected),
                        expected * 0.01);
        }
        EXPECT_NEAR(mix[expected / 2], conversion.level, std::abs(conversion.level) * 0.005 + 1)
            << "the steady middle";
        clearVoices();
    }
}

} // namespace
