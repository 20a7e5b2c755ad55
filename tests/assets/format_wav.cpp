// Every sound is an unsigned 8-bit mono PCM WAV: "fmt " first, "data" padded
// to an even length, a 66-byte "LIST"/"INFO" chunk last; with the sample rate
// and count the game expects, starting and ending on silence.
#include <cmath>

#include <gtest/gtest.h>

#include "assets/embedded.h"
#include "format_files.h"

namespace {

using namespace formats;

struct SoundFile {
    const char* name;
    uint32_t rate;
    uint32_t samples;
    uint32_t fileBytes;
    const assets::FileImage* embedded;
};

void PrintTo(const SoundFile& f, std::ostream* os) {
    *os << f.name;
}

class SoundFormat : public testing::TestWithParam<SoundFile> {};

TEST_P(SoundFormat, RiffHeaderAndFmtChunkFirst) {
    const SoundFile& f = GetParam();
    const Bytes b = readAsset(f.name);
    ASSERT_EQ(b.size(), f.fileBytes);
    EXPECT_EQ(tag(b, 0), "RIFF");
    EXPECT_EQ(u32(b, 4), f.fileBytes - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1) << "PCM";
    EXPECT_EQ(u16(b, 22), 1) << "mono";
    EXPECT_EQ(u32(b, 24), f.rate);
    EXPECT_EQ(u32(b, 28), f.rate) << "byte rate";
    EXPECT_EQ(u16(b, 32), 1) << "block align";
    EXPECT_EQ(u16(b, 34), 8) << "bits per sample";
}

TEST_P(SoundFormat, DataThenPadThenListChunkLast) {
    const SoundFile& f = GetParam();
    const Bytes b = readAsset(f.name);
    const std::vector<Chunk> chunks = riffChunks(b);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].id, "fmt ");
    EXPECT_EQ(chunks[1].id, "data");
    EXPECT_EQ(chunks[1].size, f.samples);
    EXPECT_EQ(chunks[2].id, "LIST");
    EXPECT_EQ(chunks[2].size, 66u);
    const size_t afterData = chunks[1].offset + 8 + f.samples;
    EXPECT_EQ(chunks[2].offset, afterData + (f.samples & 1)) << "one pad byte after odd data";
    EXPECT_EQ(tag(b, chunks[2].offset + 8), "INFO");
    const uint32_t textSize = u32(b, chunks[2].offset + 16);
    EXPECT_EQ(12u + textSize, 66u) << "INFO holds exactly one text tag";
    EXPECT_EQ(chunks[2].offset + 8 + 66, b.size()) << "LIST is the last chunk";
}

TEST_P(SoundFormat, StartsAndEndsOnSilence) {
    const SoundFile& f = GetParam();
    const Bytes b = readAsset(f.name);
    const size_t data = 44;
    EXPECT_EQ(b[data], 128);
    EXPECT_EQ(b[data + f.samples - 1], 128);
    int largestStep = 0;
    for (size_t i = 0; i < 4; ++i) {
        largestStep = std::max(largestStep, std::abs(int(b[data + i + 1]) - int(b[data + i])));
    }
    EXPECT_LT(largestStep, 32) << "a fade-in, not a click";
}

TEST_P(SoundFormat, EmbeddedImageIsTheCommittedFile) {
    const SoundFile& f = GetParam();
    EXPECT_EQ(bytesOf(f.embedded->data, f.embedded->size), readAsset(f.name));
}

INSTANTIATE_TEST_SUITE_P(
    AllSounds, SoundFormat,
    testing::Values(SoundFile{"explosion.wav", 11050, 2983, 3102, &assets::explosionWav},
                    SoundFile{"impact1.wav", 11025, 3305, 3424, &assets::impact1Wav},
                    SoundFile{"impact2.wav", 11025, 3308, 3426, &assets::impact2Wav},
                    SoundFile{"impact3.wav", 11025, 3419, 3538, &assets::impact3Wav},
                    SoundFile{"match.wav", 11025, 7948, 8066, &assets::matchWav}),
    [](const testing::TestParamInfo<SoundFile>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

// Loudness, in root-mean-square of full scale, of a stretch of a sound.
struct Loudness {
    std::vector<float> samples;
    uint32_t rate;

    explicit Loudness(const char* name) {
        const Bytes b = readAsset(name);
        rate = u32(b, 24);
        for (size_t i = 0; i < u32(b, 40); ++i) {
            samples.push_back((float(b[44 + i]) - 128) / 128);
        }
    }
    float rms(float from, float to) const {
        const size_t a = size_t(from * float(rate));
        const size_t z = std::min(samples.size(), size_t(to * float(rate)));
        float sum = 0;
        for (size_t i = a; i < z; ++i) {
            sum += samples[i] * samples[i];
        }
        return std::sqrt(sum / float(z - a));
    }
    // Zero crossings per second: high for bright sounds, low for deep ones.
    float crossings(float from, float to) const {
        const size_t a = size_t(from * float(rate));
        const size_t z = std::min(samples.size(), size_t(to * float(rate)));
        int count = 0;
        for (size_t i = a + 1; i < z; ++i) {
            count += (samples[i] < 0) != (samples[i - 1] < 0);
        }
        return float(count) / (to - from);
    }
};

TEST(SoundCharacter, ExplosionIsALowPopLoudAtOnceAndGoneWithinAQuarterSecond) {
    const Loudness s("explosion.wav");
    EXPECT_GT(s.rms(0, 0.025f), 0.3f);
    EXPECT_LT(s.rms(0.25f, 0.27f), 0.02f);
    EXPECT_LT(s.crossings(0, 0.1f), 800) << "low";
}

TEST(SoundCharacter, ImpactsAreBrightBurstsThatDecaySteadily) {
    for (const char* name : {"impact1.wav", "impact2.wav", "impact3.wav"}) {
        const Loudness s(name);
        EXPECT_GT(s.crossings(0, 0.1f), 2500) << name << " is bright";
        float previous = s.rms(0, 0.05f);
        EXPECT_GT(previous, 0.15f) << name;
        for (float t = 0.05f; t < 0.25f; t += 0.05f) {
            const float now = s.rms(t, t + 0.05f);
            EXPECT_LT(now, previous) << name << " at " << t << " s";
            previous = now;
        }
    }
}

TEST(SoundCharacter, ImpactVariantsDiffer) {
    EXPECT_NE(readAsset("impact1.wav"), readAsset("impact2.wav"));
    EXPECT_NE(readAsset("impact2.wav"), readAsset("impact3.wav"));
    EXPECT_NE(readAsset("impact1.wav"), readAsset("impact3.wav"));
}

TEST(SoundCharacter, MatchSwellsHoldsAQuarterSecondThenFades) {
    const Loudness s("match.wav");
    const float held = s.rms(0.08f, 0.25f);
    EXPECT_GT(held, 0.12f);
    EXPECT_LT(s.rms(0, 0.02f), held / 2) << "it swells in";
    EXPECT_GT(s.rms(0.25f, 0.35f), held * 0.6f) << "still held at 0.25 s";
    EXPECT_LT(s.rms(0.45f, 0.55f), held * 0.6f) << "fading";
    EXPECT_LT(s.rms(0.65f, 0.72f), held * 0.1f) << "gone at the end";
    EXPECT_GT(s.crossings(0.05f, 0.3f), 2500) << "bright";
}

} // namespace
