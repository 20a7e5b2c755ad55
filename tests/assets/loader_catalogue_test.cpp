// The three loaders with the built-in pictures: which sprites they make, of
// what size and content, and the sounds they hand over in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/embedded.h"
#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "present/asset_loaders.h"
#include "present/catalogue.h"
#include "tests/fake/fake_platform.h"
#include "tests/support/screen_probe.h"

namespace {

using draw::rgb;

constexpr uint32_t Clear = rgb(30, 120, 10);
constexpr int32_t Spare = 999;

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake::reset();
        draw::openScreen();
        present::loadSceneSprites();
        present::loadDigitSprites();
    }
    void TearDown() override { draw::discardSprites(); }

    // Every pixel of sprite `number`, drawn opaque or keyed at (x, y), equals
    // the sheet's pixel of `cell` or, keyed, the clear colour where the sheet
    // holds the key colour.
    static void expectCell(const assets::FileImage& sheet, int32_t cellWidth, int32_t cellHeight,
                           int32_t cell, int32_t number, bool keyed) {
        draw::loadSpriteImage(Spare, sheet.data, sheet.size);
        draw::clearScreen(Clear);
        draw::drawSprite(Spare, 0, 200);
        const int32_t x = cellWidth * cell;
        if (keyed) {
            draw::drawSpriteKeyed(number, x, 0);
        } else {
            draw::drawSprite(number, x, 0);
        }
        int32_t mismatches = 0;
        for (int32_t dy = 0; dy < cellHeight; ++dy) {
            for (int32_t dx = 0; dx < cellWidth; ++dx) {
                uint32_t want = draw::readPixel(x + dx, 200 + dy);
                if (keyed && want == present::KeyColour) {
                    want = Clear;
                }
                mismatches += draw::readPixel(x + dx, dy) != want ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0) << "sprite " << number;
    }
};

struct Size {
    int32_t number, w, h;
};

TEST_F(CatalogueTest, EverySpriteHasTheSizeOfItsPictureOrCell) {
    std::vector<Size> sizes = {{present::SpriteSky, 384, 145},
                               {present::SpriteBackdrop, 640, 480},
                               {present::SpriteForeground, 640, 480}};
    for (int32_t cell = 0; cell < 8; ++cell) {
        sizes.push_back({present::SpriteGemBase + cell, 34, 41});
    }
    for (int32_t digit = 0; digit < 10; ++digit) {
        sizes.push_back({present::SpriteDigitBase + digit, 32, 34});
    }
    for (Size size : sizes) {
        EXPECT_TRUE(screen_probe::coversExactly(size.number, size.w, size.h))
            << "sprite " << size.number;
    }
}

TEST_F(CatalogueTest, TheEmptyCellsShowNothingWhenKeyed) {
    const int32_t spots[][2] = {{0, 0}, {29, 68}, {300, 200}, {-10, -10}, {620, 460}};
    for (int32_t number : {present::SpriteGemBase, present::SpriteGemBase + 5}) {
        draw::clearScreen(Clear);
        const screen_probe::Screen blank = screen_probe::readScreen();
        for (const auto& spot : spots) {
            draw::drawSpriteKeyed(number, spot[0], spot[1]);
        }
        EXPECT_EQ(screen_probe::readScreen(), blank) << "sprite " << number;
    }
}

TEST_F(CatalogueTest, GemCellsAreTheCellsOfTheSheet) {
    for (int32_t cell = 0; cell < 8; ++cell) {
        for (bool keyed : {false, true}) {
            expectCell(assets::gemsBmp, 34, 41, cell, present::SpriteGemBase + cell, keyed);
        }
    }
}

TEST_F(CatalogueTest, DigitSpritesAreTheGlyphsInOrder) {
    for (int32_t digit = 0; digit < 10; ++digit) {
        for (bool keyed : {false, true}) {
            expectCell(assets::digitsBmp, 32, 34, digit, present::SpriteDigitBase + digit, keyed);
        }
    }
}

TEST_F(CatalogueTest, BackdropAndForegroundAreKeyedTheSkyIsNot) {
    // Inside the sky opening of the backdrop and in the open middle of the
    // foreground the pictures hold the key colour.
    struct Probe {
        int32_t number, x, y;
    };
    for (Probe probe :
         {Probe{present::SpriteBackdrop, 220, 100}, Probe{present::SpriteForeground, 300, 250}}) {
        draw::clearScreen(Clear);
        draw::drawSprite(probe.number, 0, 0);
        EXPECT_EQ(draw::readPixel(probe.x, probe.y), present::KeyColour);
        draw::clearScreen(Clear);
        draw::drawSpriteKeyed(probe.number, 0, 0);
        EXPECT_EQ(draw::readPixel(probe.x, probe.y), Clear);
    }
    draw::clearScreen(Clear);
    draw::drawSpriteKeyed(present::SpriteSky, 0, 0);
    const screen_probe::Screen keyed = screen_probe::readScreen();
    draw::drawSprite(present::SpriteSky, 0, 0);
    EXPECT_EQ(screen_probe::readScreen(), keyed);
}

TEST_F(CatalogueTest, AfterTheScreenIsOpenedAgainTheLoadersMakeEverySpriteAgain) {
    draw::openScreen();
    EXPECT_FALSE(screen_probe::coversExactly(present::SpriteGemBase + 1, 34, 41));
    EXPECT_EQ(screen_probe::drawnBox(present::SpriteBackdrop, 0, 0, false).w, 0);
    present::loadSceneSprites();
    present::loadDigitSprites();
    EXPECT_TRUE(screen_probe::coversExactly(present::SpriteBackdrop, 640, 480));
    EXPECT_TRUE(screen_probe::coversExactly(present::SpriteGemBase + 7, 34, 41));
    EXPECT_TRUE(screen_probe::coversExactly(present::SpriteDigitBase + 9, 32, 34));
}

TEST_F(CatalogueTest, SoundsAreLoadedOnceEachInOrder) {
    EXPECT_TRUE(fake::platform.soundsLoaded.empty()) << "the sprite loaders load no sound";
    present::loadSounds();
    const std::vector<int32_t> expected = {present::SoundExplosion, present::SoundImpactBase,
                                           present::SoundImpactBase + 1,
                                           present::SoundImpactBase + 2, present::SoundMatch};
    EXPECT_EQ(fake::platform.soundsLoaded, expected);
}

// A sheet that does not load must not leave cells cut from whatever the back
// buffer held before, such as the last frame.
TEST_F(CatalogueTest, ASheetThatFailsToLoadLeavesCellsThatShowNothing) {
    const assets::FileImage truncated{assets::gemsBmp.data, assets::gemsBmp.size - 1};
    draw::drawSprite(present::SpriteBackdrop, 0, 0);
    present::cutSheet(present::SpriteGemBase, truncated, 34, 41, 8);
    draw::clearScreen(Clear);
    const screen_probe::Screen blank = screen_probe::readScreen();
    for (int32_t cell = 0; cell < 8; ++cell) {
        draw::drawSpriteKeyed(present::SpriteGemBase + cell, 100, 100);
    }
    EXPECT_EQ(screen_probe::readScreen(), blank);
}

} // namespace
