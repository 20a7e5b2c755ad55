// The sounds: the WAV check that finds the samples in an image without
// trusting its sizes, the built-in sounds through it, damaged sounds, and
// the numbered voices of the desktop backend's own mix on SDL's dummy sound
// device.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "assets/embedded.h"
#include "desktop/sound_device.h"
#include "platform/sound.h"
#include "present/wav_image.h"
#include "tests/assets/image_damage.h"
#include "tests/support/file_images.h"

namespace {

using namespace image_damage;
using desktop::playingVoices;
using desktop::releaseSound;
using platform::initSound;
using platform::playSound;
using platform::SoundSamples;
using present::loadSoundImage;
using present::parseWavImage;

// "RIFF" size "WAVE", "fmt " 16 and its 16 bytes, "data" size.
constexpr size_t DataOffset = 44;

Bytes ramp(size_t count) {
    Bytes samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<uint8_t>(i * 7);
    }
    return samples;
}

Bytes samplesOf(const SoundSamples& samples) {
    return Bytes(samples.data, samples.data + samples.size);
}

struct BuiltIn {
    const char* name;
    int32_t number;
    const assets::FileImage* image;
    int32_t rate;
    size_t count;
};

const BuiltIn builtIns[] = {
    {"explosion", 0, &assets::explosionWav, 11050, 2983},
    {"impact 1", 10, &assets::impact1Wav, 11025, 3305},
    {"impact 2", 11, &assets::impact2Wav, 11025, 3308},
    {"impact 3", 12, &assets::impact3Wav, 11025, 3419},
    {"match", 20, &assets::matchWav, 11025, 7948},
};

TEST(WavImage, TheBuiltInSoundsGiveTheirRatesAndSamples) {
    for (const BuiltIn& sound : builtIns) {
        SCOPED_TRACE(sound.name);
        SoundSamples samples;
        ASSERT_TRUE(parseWavImage(sound.image->data, sound.image->size, samples));
        EXPECT_EQ(samples.sampleRate, sound.rate);
        EXPECT_EQ(samples.channels, 1);
        EXPECT_EQ(samples.bitsPerSample, 8);
        EXPECT_EQ(samples.size, sound.count);
        EXPECT_EQ(samples.data, sound.image->data + DataOffset);
    }
}

TEST(WavImage, DataIsFoundPastOtherChunksAndTheirPadBytes) {
    const Bytes samples = ramp(9);
    const Bytes image = file_images::makeWav(
        22050, samples, {{{'f', 'a', 'c', 't'}, {9, 0, 0, 0}}, {{'j', 'u', 'n', 'k'}, {1, 2, 3}}});
    SoundSamples found;
    ASSERT_TRUE(parseWavImage(image.data(), image.size(), found));
    EXPECT_EQ(found.sampleRate, 22050);
    EXPECT_EQ(samplesOf(found), samples);
}

TEST(WavImage, AnOddDataChunkAtTheVeryEndNeedsNoPadByte) {
    Bytes image = file_images::makeWav(11025, ramp(5));
    image.resize(DataOffset + 5);
    put32(image, 4, static_cast<uint32_t>(image.size() - 8));
    SoundSamples found;
    ASSERT_TRUE(parseWavImage(image.data(), image.size(), found));
    EXPECT_EQ(found.size, 5u);
}

TEST(WavImage, SixteenBitStereoKeepsWholeFramesOnly) {
    Bytes image = file_images::makeWav(44100, ramp(10));
    put16(image, 22, 2);  // channels
    put16(image, 34, 16); // bits
    SoundSamples found;
    ASSERT_TRUE(parseWavImage(image.data(), image.size(), found));
    EXPECT_EQ(found.channels, 2);
    EXPECT_EQ(found.bitsPerSample, 16);
    EXPECT_EQ(found.size, 8u);
}

TEST(WavImage, MalformedImagesAreRefused) {
    const Damage damages[] = {
        {"no bytes", [](Bytes& b) { b.clear(); }},
        {"the RIFF header only", [](Bytes& b) { b.resize(12); }},
        {"no RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"no WAVE", [](Bytes& b) { b[8] = 'X'; }},
        {"fmt  not the first chunk", [](Bytes& b) { b[12] = 'F'; }},
        {"a fmt  chunk of 14 bytes", [](Bytes& b) { put32(b, 16, 14); }},
        {"a fmt  chunk beyond the end", [](Bytes& b) { put32(b, 16, 0xFFFFFFF0u); }},
        {"not PCM", [](Bytes& b) { put16(b, 20, 3); }},
        {"no channels", [](Bytes& b) { put16(b, 22, 0); }},
        {"three channels", [](Bytes& b) { put16(b, 22, 3); }},
        {"12 bits", [](Bytes& b) { put16(b, 34, 12); }},
        {"a rate of 0", [](Bytes& b) { put32(b, 24, 0); }},
        {"a rate of 1000", [](Bytes& b) { put32(b, 24, 1000); }},
        {"a rate of 4 million", [](Bytes& b) { put32(b, 24, 4000000); }},
        {"no data chunk", [](Bytes& b) { b[36] = 'D'; }},
        {"an empty data chunk", [](Bytes& b) { put32(b, 40, 0); }},
        {"data beyond the end", [](Bytes& b) { put32(b, 40, static_cast<uint32_t>(b.size())); }},
        {"the largest data size", [](Bytes& b) { put32(b, 40, 0xFFFFFFFFu); }},
        {"one sample short", [](Bytes& b) { b.resize(DataOffset + 2982); }},
        {"the data header cut", [](Bytes& b) { b.resize(DataOffset - 2); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes image = copyOf(assets::explosionWav);
        damage.apply(image);
        SoundSamples found;
        EXPECT_FALSE(parseWavImage(image.data(), image.size(), found));
    }
    SoundSamples found;
    EXPECT_FALSE(parseWavImage(nullptr, 0, found));
}

// Cut anywhere, an image keeps its sound exactly when the cut spares the
// whole data chunk; damaged anywhere, the samples found lie inside it.
TEST(WavImage, RandomTruncationsAndBitFlips) {
    std::mt19937 random(20061222);
    for (int run = 0; run < 6000; ++run) {
        const BuiltIn& sound = builtIns[random() % std::size(builtIns)];
        Bytes image = copyOf(*sound.image);
        if (run % 2 == 0) {
            image.resize(random() % image.size());
            SoundSamples found;
            const bool whole = image.size() >= DataOffset + sound.count;
            ASSERT_EQ(parseWavImage(image.data(), image.size(), found), whole)
                << sound.name << " cut to " << image.size();
            continue;
        }
        const size_t span = run % 4 == 1 ? DataOffset : image.size();
        for (uint32_t flips = 1 + random() % 8; flips > 0; --flips) {
            image[random() % span] ^= static_cast<uint8_t>(1u << (random() % 8));
        }
        SoundSamples found;
        if (parseWavImage(image.data(), image.size(), found)) {
            ASSERT_GE(found.data, image.data() + 20);
            ASSERT_LE(found.data + found.size, image.data() + image.size());
            ASSERT_GT(found.size, 0u);
        }
    }
}

// The desktop backend's own mix, on SDL's dummy device, which plays in real
// time without any sound hardware; the sounds reach it as the game's loader
// hands them over.
class SoundDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        initSound();
        for (const BuiltIn& sound : builtIns) {
            loadSoundImage(sound.number, sound.image->data, sound.image->size);
        }
    }
    void TearDown() override {
        releaseSound();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(SoundDeviceTest, SoundsOfDifferentNumbersPlayTogether) {
    EXPECT_EQ(playingVoices(), 0);
    playSound(0);
    playSound(20);
    playSound(11);
    EXPECT_EQ(playingVoices(), 3);
}

TEST_F(SoundDeviceTest, ASoundPlayedAgainStartsOverOnItsOneVoice) {
    playSound(20);
    playSound(20);
    playSound(20);
    EXPECT_EQ(playingVoices(), 1);
    playSound(10);
    playSound(20);
    EXPECT_EQ(playingVoices(), 2);
}

TEST_F(SoundDeviceTest, NumbersWithoutASoundPlayNothing) {
    playSound(1);
    playSound(-5);
    EXPECT_EQ(playingVoices(), 0);
    Bytes cut = copyOf(assets::matchWav);
    cut.resize(cut.size() / 2);
    loadSoundImage(20, cut.data(), cut.size());
    playSound(20);
    EXPECT_EQ(playingVoices(), 0) << "a damaged image empties its number";
}

TEST_F(SoundDeviceTest, LoadingAgainReplacesThePlayingSound) {
    playSound(10);
    loadSoundImage(10, assets::matchWav.data, assets::matchWav.size);
    EXPECT_EQ(playingVoices(), 0) << "the old sound stops";
    playSound(10);
    EXPECT_EQ(playingVoices(), 1);
}

TEST_F(SoundDeviceTest, DamagedSoundsGoThroughTheMixerWithoutHarm) {
    std::mt19937 random(1222);
    for (int run = 0; run < 400; ++run) {
        const BuiltIn& sound = builtIns[random() % std::size(builtIns)];
        Bytes image = copyOf(*sound.image);
        if (run % 2 == 0) {
            image.resize(random() % image.size());
        } else {
            for (uint32_t flips = 1 + random() % 8; flips > 0; --flips) {
                image[random() % image.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
            }
        }
        loadSoundImage(30, image.data(), image.size());
        playSound(30);
    }
    loadSoundImage(30, nullptr, 0);
    playSound(30);
    EXPECT_EQ(playingVoices(), 0);
}

// The backend takes plain PCM only, whatever it is handed.
TEST_F(SoundDeviceTest, SamplesOtherThanPlainPcmEmptyTheNumber) {
    const Bytes pcm = ramp(400);
    struct Case {
        const char* what;
        SoundSamples samples;
        int32_t voices;
    };
    const Case cases[] = {
        {"8-bit mono", {11025, 1, 8, pcm.data(), pcm.size()}, 1},
        {"16-bit stereo", {44100, 2, 16, pcm.data(), pcm.size()}, 1},
        {"no samples", {11025, 1, 8, pcm.data(), 0}, 0},
        {"no data", {11025, 1, 8, nullptr, pcm.size()}, 0},
        {"three channels", {11025, 3, 8, pcm.data(), pcm.size()}, 0},
        {"12 bits", {11025, 1, 12, pcm.data(), pcm.size()}, 0},
        {"no rate", {0, 1, 8, pcm.data(), pcm.size()}, 0},
    };
    for (const Case& sound : cases) {
        SCOPED_TRACE(sound.what);
        platform::loadSound(40, sound.samples);
        playSound(40);
        EXPECT_EQ(playingVoices(), sound.voices);
        platform::loadSound(40, {});
    }
}

TEST(NoSoundDevice, EveryOperationDoesNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    initSound();
    loadSoundImage(0, assets::explosionWav.data, assets::explosionWav.size);
    playSound(0);
    EXPECT_EQ(playingVoices(), 0);
    releaseSound();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundDeviceStart, ReleasedAtOnceAndStartedAgainItPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    initSound();
    releaseSound();
    initSound();
    loadSoundImage(20, assets::matchWav.data, assets::matchWav.size);
    playSound(20);
    EXPECT_EQ(playingVoices(), 1);
    releaseSound();
    EXPECT_EQ(playingVoices(), 0);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(NoSoundDevice, OperationsBeforeInitDoNothing) {
    loadSoundImage(0, assets::explosionWav.data, assets::explosionWav.size);
    playSound(0);
    EXPECT_EQ(playingVoices(), 0);
    releaseSound();
}

} // namespace
