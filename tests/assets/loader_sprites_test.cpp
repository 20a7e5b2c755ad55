// The sprite operations on the real back buffer: loading, key colours,
// opaque and keyed drawing with clipping, and grabbing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/back_buffer.h"
#include "platform/screen.h"
#include "platform/sprites.h"
#include "tests/assets/loader_screen.h"
#include "tests/support/file_images.h"

namespace {

using platform::rgb;

constexpr uint32_t Key = rgb(255, 0, 255);
constexpr uint32_t NearKey = rgb(254, 0, 255);
constexpr uint32_t Clear = rgb(30, 120, 10);

// A 10 x 6 picture (its rows need padding) with key pixels on a diagonal
// pattern, one near-key pixel in the corner and every other pixel its own
// colour.
constexpr int32_t W = 10;
constexpr int32_t H = 6;
constexpr int32_t Picture = 5;

bool isKeyPixel(int32_t x, int32_t y) {
    return (x + 2 * y) % 4 == 0;
}

uint32_t pictureColour(int32_t x, int32_t y) {
    if (isKeyPixel(x, y)) {
        return Key;
    }
    if (x == W - 1 && y == H - 1) {
        return NearKey;
    }
    return rgb(20 + 20 * x, 40 + 30 * y, 7);
}

std::vector<uint8_t> pictureImage() {
    std::vector<uint32_t> palette(256, 0);
    std::vector<uint8_t> pixels(W * H);
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            int32_t index = 1 + y * W + x;
            palette[index] = pictureColour(x, y);
            pixels[y * W + x] = static_cast<uint8_t>(index);
        }
    }
    return file_images::makeBmp(W, H, palette, pixels);
}

std::vector<uint8_t> flatImage(int32_t width, int32_t height, uint32_t colour) {
    return file_images::makeBmp(width, height, {colour}, std::vector<uint8_t>(width * height, 0));
}

class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::openScreenInWindow(nullptr, 0, 0, 640, 480, 1, 0, 0);
        image = pictureImage();
        platform::loadSpriteImage(Picture, image.data(), image.size());
        platform::clearScreen(Clear);
    }
    void TearDown() override { platform::closeScreen(); }

    // The whole screen as it must look after the picture, keyed or not, is
    // drawn at (px, py) onto the clear colour.
    static loader::Screen expected(int32_t px, int32_t py, bool keyed) {
        loader::Screen screen(static_cast<size_t>(platform::ScreenWidth) * platform::ScreenHeight,
                              Clear);
        for (int32_t y = 0; y < H; ++y) {
            for (int32_t x = 0; x < W; ++x) {
                int64_t sx = int64_t{px} + x;
                int64_t sy = int64_t{py} + y;
                if (sx < 0 || sy < 0 || sx >= platform::ScreenWidth ||
                    sy >= platform::ScreenHeight || (keyed && isKeyPixel(x, y))) {
                    continue;
                }
                screen[sy * platform::ScreenWidth + sx] = pictureColour(x, y);
            }
        }
        return screen;
    }

    std::vector<uint8_t> image;
};

struct Spot {
    int32_t x, y;
};

TEST_F(SpriteTest, OpaqueDrawCopiesEveryPixelKeyColourIncluded) {
    platform::drawSprite(Picture, 100, 50);
    EXPECT_EQ(loader::readScreen(), expected(100, 50, false));
    EXPECT_EQ(platform::readPixel(100, 50), Key);
}

TEST_F(SpriteTest, KeyedDrawLeavesOutExactlyTheKeyColour) {
    platform::setSpriteKeyColour(Picture, Key);
    platform::drawSpriteKeyed(Picture, 100, 50);
    EXPECT_EQ(loader::readScreen(), expected(100, 50, true));
    EXPECT_EQ(platform::readPixel(100 + W - 1, 50 + H - 1), NearKey);
}

TEST_F(SpriteTest, OpaqueDrawIgnoresTheKeyOfAKeyedSprite) {
    platform::setSpriteKeyColour(Picture, Key);
    platform::drawSpriteKeyed(Picture, 100, 50);
    platform::clearScreen(Clear);
    platform::drawSprite(Picture, 100, 50);
    EXPECT_EQ(loader::readScreen(), expected(100, 50, false));
}

TEST_F(SpriteTest, KeyedDrawWithoutKeyColourCopiesEverything) {
    platform::drawSpriteKeyed(Picture, 100, 50);
    EXPECT_EQ(loader::readScreen(), expected(100, 50, false));
}

TEST_F(SpriteTest, TheLastKeyColourSetCounts) {
    platform::setSpriteKeyColour(Picture, Key);
    platform::drawSpriteKeyed(Picture, 0, 0);
    platform::clearScreen(Clear);
    platform::setSpriteKeyColour(Picture, pictureColour(1, 0));
    platform::drawSpriteKeyed(Picture, 0, 0);
    EXPECT_EQ(platform::readPixel(1, 0), Clear);
    EXPECT_EQ(platform::readPixel(0, 0), Key);
    platform::clearScreen(Clear);
    platform::drawSprite(Picture, 100, 50);
    EXPECT_EQ(loader::readScreen(), expected(100, 50, false))
        << "keying twice leaves the picture itself whole";
}

TEST_F(SpriteTest, BothDrawsClipAtEveryEdgeAndCorner) {
    platform::setSpriteKeyColour(Picture, Key);
    const Spot spots[] = {
        {-4, 50},  {635, 50}, {100, -3},  {100, 477}, {-4, -3},
        {635, -3}, {-4, 477}, {635, 477}, {-9, -5},   {639, 479},
    };
    for (bool keyed : {false, true}) {
        for (Spot spot : spots) {
            SCOPED_TRACE(::testing::Message()
                         << "at " << spot.x << "," << spot.y << (keyed ? " keyed" : " opaque"));
            platform::clearScreen(Clear);
            if (keyed) {
                platform::drawSpriteKeyed(Picture, spot.x, spot.y);
            } else {
                platform::drawSprite(Picture, spot.x, spot.y);
            }
            EXPECT_EQ(loader::readScreen(), expected(spot.x, spot.y, keyed));
        }
    }
}

TEST_F(SpriteTest, SpritesWhollyOffTheScreenDrawNothing) {
    platform::setSpriteKeyColour(Picture, Key);
    const Spot spots[] = {
        {640, 0},
        {-W, 0},
        {0, 480},
        {0, -H},
        {-W, -H},
        {640, 480},
        {INT32_MAX, 0},
        {0, INT32_MAX},
        {INT32_MIN, 0},
        {0, INT32_MIN},
        {INT32_MAX - 5, 10},
        {INT32_MIN, INT32_MIN},
    };
    const loader::Screen blank = loader::readScreen();
    for (Spot spot : spots) {
        SCOPED_TRACE(::testing::Message() << "at " << spot.x << "," << spot.y);
        platform::drawSprite(Picture, spot.x, spot.y);
        platform::drawSpriteKeyed(Picture, spot.x, spot.y);
        EXPECT_EQ(loader::readScreen(), blank);
    }
}

TEST_F(SpriteTest, NumbersWithoutASpriteDrawNothing) {
    const loader::Screen blank = loader::readScreen();
    platform::drawSprite(77, 10, 10);
    platform::drawSpriteKeyed(77, 10, 10);
    platform::setSpriteKeyColour(77, Key);
    platform::drawSpriteKeyed(77, 10, 10);
    EXPECT_EQ(loader::readScreen(), blank);
}

TEST_F(SpriteTest, LoadingAgainReplacesTheSprite) {
    std::vector<uint8_t> other = flatImage(4, 8, rgb(9, 9, 9));
    platform::setSpriteKeyColour(Picture, Key);
    platform::loadSpriteImage(Picture, other.data(), other.size());
    loader::Box box = loader::drawnBox(Picture, 20, 30, false);
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.y, 30);
    EXPECT_EQ(box.w, 4);
    EXPECT_EQ(box.h, 8);
    loader::Box keyed = loader::drawnBox(Picture, 20, 30, true);
    EXPECT_EQ(keyed.w, 4) << "the key colour of the old picture went with it";
    EXPECT_EQ(keyed.h, 8);
}

TEST_F(SpriteTest, ScreenColoursKeepTheirValueOnTheBackBuffer) {
    for (uint32_t colour : {rgb(0, 0, 0), rgb(255, 255, 255), Key, NearKey, rgb(1, 2, 3)}) {
        std::vector<uint8_t> flat = flatImage(4, 1, colour);
        platform::loadSpriteImage(1, flat.data(), flat.size());
        platform::drawSprite(1, 0, 0);
        EXPECT_EQ(platform::readPixel(3, 0), colour);
        platform::clearScreen(colour);
        EXPECT_EQ(platform::readPixel(639, 479), colour);
    }
}

// Grabbing.

TEST_F(SpriteTest, GrabCopiesARectangleOfTheBackBuffer) {
    platform::drawSprite(Picture, 300, 200);
    platform::grabSprite(40, 300, 200, W, H);
    platform::setSpriteKeyColour(40, Key);
    platform::clearScreen(Clear);
    platform::drawSpriteKeyed(40, 7, 9);
    EXPECT_EQ(loader::readScreen(), expected(7, 9, true));
}

TEST_F(SpriteTest, GrabReplacesTheSpriteOfItsNumber) {
    platform::drawSprite(Picture, 0, 0);
    platform::grabSprite(Picture, 2, 1, 3, 2);
    platform::clearScreen(Clear);
    platform::drawSprite(Picture, 100, 100);
    loader::Box box = loader::drawnBox(Picture, 100, 100, false);
    EXPECT_EQ(box.w, 3);
    EXPECT_EQ(box.h, 2);
    platform::clearScreen(Clear);
    platform::drawSprite(Picture, 100, 100);
    EXPECT_EQ(platform::readPixel(100, 100), pictureColour(2, 1));
    EXPECT_EQ(platform::readPixel(102, 101), pictureColour(4, 2));
}

TEST_F(SpriteTest, GrabOfTheWholeScreenAndOfItsLastCorner) {
    platform::drawSprite(Picture, 630, 474);
    platform::grabSprite(41, 0, 0, 640, 480);
    platform::grabSprite(42, 630, 474, W, H);
    loader::Box whole = loader::drawnBox(41, 0, 0, false);
    EXPECT_EQ(whole.w, 640);
    EXPECT_EQ(whole.h, 480);
    platform::clearScreen(Clear);
    platform::drawSprite(42, 0, 0);
    EXPECT_EQ(loader::readScreen(), expected(0, 0, false));
}

struct GrabRect {
    int32_t x, y, w, h;
};

TEST_F(SpriteTest, GrabNotWhollyOnTheScreenMakesNothing) {
    const GrabRect rects[] = {
        {-1, 0, 8, 6},        {0, -1, 8, 6},          {633, 0, 8, 6},         {0, 475, 8, 6},
        {0, 0, 641, 10},      {0, 0, 10, 481},        {0, 0, 0, 6},           {0, 0, 8, 0},
        {0, 0, -8, 6},        {10, 10, 6, -1},        {640, 0, 1, 1},         {0, 480, 1, 1},
        {INT32_MAX, 0, 8, 6}, {600, 0, INT32_MAX, 6}, {0, 470, 8, INT32_MAX}, {INT32_MIN, 0, 8, 6},
    };
    platform::drawSprite(Picture, 0, 0);
    for (GrabRect r : rects) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        platform::grabSprite(50, r.x, r.y, r.w, r.h);
        EXPECT_EQ(loader::drawnBox(50, 100, 100, false).w, 0);
        platform::grabSprite(Picture, r.x, r.y, r.w, r.h);
        loader::Box kept = loader::drawnBox(Picture, 100, 100, false);
        EXPECT_EQ(kept.w, W) << "a failed grab leaves the sprite of its number as it was";
        EXPECT_EQ(kept.h, H);
        platform::clearScreen(Clear);
        platform::drawSprite(Picture, 0, 0);
    }
}

// The screen and its sprites.

TEST_F(SpriteTest, OpeningTheScreenAgainDiscardsEverySprite) {
    platform::grabSprite(40, 0, 0, 4, 4);
    platform::clearScreen(rgb(200, 0, 0));
    platform::openScreenInWindow(reinterpret_cast<platform::WindowHandle>(static_cast<intptr_t>(7)),
                                 1, 2, 640, 480, 1, 3, 4);
    EXPECT_EQ(platform::readPixel(0, 0), 0u) << "a fresh back buffer";
    EXPECT_EQ(loader::drawnBox(Picture, 0, 0, false).w, 0);
    EXPECT_EQ(loader::drawnBox(40, 0, 0, false).w, 0);
    EXPECT_EQ(platform::screenPlacement.handle,
              reinterpret_cast<platform::WindowHandle>(static_cast<intptr_t>(7)));
    EXPECT_EQ(platform::screenPlacement.x, 1);
    EXPECT_EQ(platform::screenPlacement.y, 2);
    EXPECT_EQ(platform::screenPlacement.autoStretch, 1);
    EXPECT_EQ(platform::screenPlacement.rightOffset, 3);
    EXPECT_EQ(platform::screenPlacement.bottomOffset, 4);
}

TEST_F(SpriteTest, WithoutAScreenNothingIsMadeOrDrawn) {
    platform::closeScreen();
    platform::loadSpriteImage(Picture, image.data(), image.size());
    platform::grabSprite(40, 0, 0, 4, 4);
    platform::setSpriteKeyColour(Picture, Key);
    platform::drawSprite(Picture, 0, 0);
    platform::drawSpriteKeyed(40, 0, 0);
    platform::clearScreen(Clear);
    EXPECT_EQ(platform::readPixel(0, 0), 0u);
    platform::openScreenInWindow(nullptr, 0, 0, 640, 480, 1, 0, 0);
    EXPECT_EQ(loader::drawnBox(Picture, 0, 0, false).w, 0);
}

TEST_F(SpriteTest, ReadPixelOffTheScreenIsZero) {
    EXPECT_EQ(platform::readPixel(-1, 0), 0u);
    EXPECT_EQ(platform::readPixel(640, 0), 0u);
    EXPECT_EQ(platform::readPixel(0, 480), 0u);
    EXPECT_EQ(platform::readPixel(639, 479), Clear);
}

} // namespace
