// Damaged pictures: a picture that is truncated or malformed leaves its
// number empty, and no damage at all crashes the loading or the drawing.
// The random runs are seeded, so every run tries the same damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "present/asset_loaders.h"
#include "present/catalogue.h"
#include "tests/assets/image_damage.h"
#include "tests/support/screen_probe.h"

namespace {

using namespace image_damage;

constexpr int32_t Number = 5;
constexpr size_t PixelOffset = 1078;

struct Picture {
    const char* name;
    const assets::FileImage* image;
    int32_t w, h;
};

const Picture pictures[] = {
    {"sky", &assets::skyBmp, 384, 145},
    {"backdrop", &assets::backdropBmp, 640, 480},
    {"foreground", &assets::foregroundBmp, 640, 480},
    {"gems", &assets::gemsBmp, 272, 41},
    {"digits", &assets::digitsBmp, 320, 34},
};

class DamagedPictureTest : public ::testing::Test {
  protected:
    void SetUp() override { draw::openScreen(); }
    void TearDown() override { draw::discardSprites(); }

    // Loads the damaged image over a good picture of the same number.
    static void loadOverGoodPicture(const Bytes& damaged) {
        draw::loadSpriteImage(Number, assets::gemsBmp.data, assets::gemsBmp.size);
        draw::loadSpriteImage(Number, damaged.data(), damaged.size());
    }

    static bool numberIsEmpty() {
        draw::setSpriteKeyColour(Number, present::KeyColour);
        draw::clearScreen(draw::rgb(1, 2, 3));
        const screen_probe::Screen blank = screen_probe::readScreen();
        draw::drawSprite(Number, 0, 0);
        draw::drawSpriteKeyed(Number, 0, 0);
        return screen_probe::readScreen() == blank;
    }
};

TEST_F(DamagedPictureTest, MalformedPicturesLeaveTheNumberEmpty) {
    const Damage damages[] = {
        {"no bytes at all", [](Bytes& b) { b.clear(); }},
        {"the file header only", [](Bytes& b) { b.resize(14); }},
        {"no palette", [](Bytes& b) { b.resize(54); }},
        {"one pixel short", [](Bytes& b) { b.pop_back(); }},
        {"half the pixel rows",
         [](Bytes& b) { b.resize(PixelOffset + (b.size() - PixelOffset) / 2); }},
        {"no signature", [](Bytes& b) { b[0] = 'X'; }},
        {"pixels beyond the end", [](Bytes& b) { put32(b, 10, static_cast<uint32_t>(b.size())); }},
        {"pixels inside the palette", [](Bytes& b) { put32(b, 10, 600); }},
        {"a width of 0", [](Bytes& b) { put32(b, 18, 0); }},
        {"a negative width", [](Bytes& b) { put32(b, 18, static_cast<uint32_t>(-272)); }},
        {"a huge width", [](Bytes& b) { put32(b, 18, 0x01000110); }},
        {"a huge height", [](Bytes& b) { put32(b, 22, 0x40000029); }},
        {"the most negative height", [](Bytes& b) { put32(b, 22, 0x80000000u); }},
        {"a height of 0", [](Bytes& b) { put32(b, 22, 0); }},
        {"two planes", [](Bytes& b) { put16(b, 26, 2); }},
        {"7 bits per pixel", [](Bytes& b) { put16(b, 28, 7); }},
        {"32 bits per pixel in too few bytes", [](Bytes& b) { put16(b, 28, 32); }},
        {"run-length compressed", [](Bytes& b) { put32(b, 30, 1); }},
        {"bit fields", [](Bytes& b) { put32(b, 30, 3); }},
        {"257 colours", [](Bytes& b) { put32(b, 46, 257); }},
        {"an information header of 12 bytes", [](Bytes& b) { put32(b, 14, 12); }},
        {"an information header beyond the end", [](Bytes& b) { put32(b, 14, 0xFFFFFFF0u); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes image = copyOf(assets::gemsBmp);
        damage.apply(image);
        loadOverGoodPicture(image);
        EXPECT_TRUE(numberIsEmpty());
    }
    draw::loadSpriteImage(Number, nullptr, 0);
    EXPECT_TRUE(numberIsEmpty());
}

TEST_F(DamagedPictureTest, TopDownAndPaddedPicturesStillLoad) {
    Bytes image = copyOf(assets::gemsBmp);
    put32(image, 22, static_cast<uint32_t>(-41));
    draw::loadSpriteImage(Number, image.data(), image.size());
    EXPECT_TRUE(screen_probe::coversExactly(Number, 272, 41));
    image.resize(image.size() + 100, 0);
    draw::loadSpriteImage(Number, image.data(), image.size());
    EXPECT_TRUE(screen_probe::coversExactly(Number, 272, 41))
        << "bytes after the pixels are ignored";
}

TEST_F(DamagedPictureTest, EveryTruncationLeavesTheNumberEmpty) {
    std::mt19937 random(20061222);
    for (int run = 0; run < 2000; ++run) {
        const Picture& picture = pictures[random() % std::size(pictures)];
        const size_t length = random() % picture.image->size;
        Bytes image(picture.image->data, picture.image->data + length);
        loadOverGoodPicture(image);
        ASSERT_TRUE(screen_probe::isEmpty(Number))
            << picture.name << " cut to " << length << " bytes";
    }
}

// Damage to the pixel indices leaves a whole picture of the same size; damage
// to the headers or the palette may go either way, but never crashes. The
// two full-screen pictures get fewer runs: each of their loads is large.
TEST_F(DamagedPictureTest, RandomBitFlipsNeverCrash) {
    const int32_t runsOf[] = {800, 100, 100, 1000, 1000};
    std::mt19937 random(61222);
    for (size_t p = 0; p < std::size(pictures); ++p) {
        const Picture& picture = pictures[p];
        int32_t loadedWithDamagedPixels = 0;
        for (int32_t run = 0; run < runsOf[p]; ++run) {
            Bytes image = copyOf(*picture.image);
            const bool headerOnly = run % 2 == 0;
            const size_t span = headerOnly ? PixelOffset : image.size();
            bool pixelsOnly = true;
            for (uint32_t flips = 1 + random() % 8; flips > 0; --flips) {
                const size_t at = random() % span;
                image[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                pixelsOnly = pixelsOnly && at >= PixelOffset;
            }
            draw::loadSpriteImage(Number, image.data(), image.size());
            draw::setSpriteKeyColour(Number, present::KeyColour);
            const int32_t x = static_cast<int32_t>(random() % 800) - 80;
            const int32_t y = static_cast<int32_t>(random() % 640) - 80;
            draw::drawSprite(Number, x, y);
            draw::drawSpriteKeyed(Number, x, y);
            if (pixelsOnly) {
                ASSERT_TRUE(screen_probe::coversExactly(Number, picture.w, picture.h))
                    << picture.name;
                loadedWithDamagedPixels += 1;
            }
        }
        EXPECT_GT(loadedWithDamagedPixels, runsOf[p] / 4) << picture.name;
    }
}

TEST_F(DamagedPictureTest, DamagedSheetsCutIntoCellsWithoutCrashing) {
    std::mt19937 random(1222);
    for (int run = 0; run < 300; ++run) {
        const bool gems = run % 2 == 0;
        const assets::FileImage& sheet = gems ? assets::gemsBmp : assets::digitsBmp;
        Bytes image = copyOf(sheet);
        const bool truncate = run % 3 == 0;
        if (truncate) {
            image.resize(random() % image.size());
        } else {
            const size_t at = random() % PixelOffset;
            image[at] ^= static_cast<uint8_t>(1u << (random() % 8));
        }
        const int32_t base = gems ? present::SpriteGemBase : present::SpriteDigitBase;
        const int32_t cells = gems ? 8 : 10;
        present::cutSheet(base, {image.data(), image.size()}, gems ? 34 : 32, gems ? 41 : 34,
                          cells);
        if (truncate) {
            draw::clearScreen(draw::rgb(1, 2, 3));
            const screen_probe::Screen blank = screen_probe::readScreen();
            for (int32_t k = 0; k < cells; ++k) {
                draw::drawSpriteKeyed(base + k, 40 * k, 100);
            }
            ASSERT_EQ(screen_probe::readScreen(), blank) << "cut to " << image.size() << " bytes";
        }
    }
}

} // namespace
