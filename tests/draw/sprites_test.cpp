// The sprite operations on the back buffer: loading, key colours, opaque and
// keyed drawing with clipping, grabbing, and the opening of a new screen.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "tests/support/file_images.h"
#include "tests/support/screen_probe.h"

namespace {

using draw::rgb;

constexpr uint32_t Key = rgb(255, 0, 255);
constexpr uint32_t NearKey = rgb(254, 0, 255);
constexpr uint32_t Clear = rgb(30, 120, 10);
constexpr uint32_t NoKey = 0xFFFFFFFFu; // matches no pixel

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
        draw::openScreen();
        image = pictureImage();
        draw::loadSpriteImage(Picture, image.data(), image.size());
        draw::clearScreen(Clear);
    }
    void TearDown() override { draw::discardSprites(); }

    // The whole screen as it must look after the picture is drawn at (px, py)
    // onto the clear colour, leaving out the pixels of colour `key`.
    static screen_probe::Screen expectedWithKey(int32_t px, int32_t py, uint32_t key) {
        screen_probe::Screen screen(static_cast<size_t>(draw::ScreenWidth) * draw::ScreenHeight,
                                    Clear);
        for (int32_t y = 0; y < H; ++y) {
            for (int32_t x = 0; x < W; ++x) {
                int64_t sx = int64_t{px} + x;
                int64_t sy = int64_t{py} + y;
                if (sx < 0 || sy < 0 || sx >= draw::ScreenWidth || sy >= draw::ScreenHeight ||
                    pictureColour(x, y) == key) {
                    continue;
                }
                screen[sy * draw::ScreenWidth + sx] = pictureColour(x, y);
            }
        }
        return screen;
    }

    static screen_probe::Screen expected(int32_t px, int32_t py, bool keyed) {
        return expectedWithKey(px, py, keyed ? Key : NoKey);
    }

    std::vector<uint8_t> image;
};

struct Spot {
    int32_t x, y;
};

TEST_F(SpriteTest, OpaqueDrawCopiesEveryPixelKeyColourIncluded) {
    draw::drawSprite(Picture, 100, 50);
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, false));
    EXPECT_EQ(draw::readPixel(100, 50), Key);
}

TEST_F(SpriteTest, KeyedDrawLeavesOutExactlyTheKeyColour) {
    draw::setSpriteKeyColour(Picture, Key);
    draw::drawSpriteKeyed(Picture, 100, 50);
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, true));
    EXPECT_EQ(draw::readPixel(100 + W - 1, 50 + H - 1), NearKey);
}

TEST_F(SpriteTest, OpaqueDrawIgnoresTheKeyOfAKeyedSprite) {
    draw::setSpriteKeyColour(Picture, Key);
    draw::drawSpriteKeyed(Picture, 100, 50);
    draw::clearScreen(Clear);
    draw::drawSprite(Picture, 100, 50);
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, false));
}

TEST_F(SpriteTest, KeyedDrawWithoutKeyColourCopiesEverything) {
    draw::drawSpriteKeyed(Picture, 100, 50);
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, false));
}

// The runs of the first key must go: a second key that added to them, or
// was not used, would show here, also where rows are cut at the top.
TEST_F(SpriteTest, TheLastKeyColourSetCounts) {
    draw::setSpriteKeyColour(Picture, Key);
    draw::drawSpriteKeyed(Picture, 0, 0);
    const uint32_t secondKey = pictureColour(1, 0);
    for (int32_t times = 1; times <= 2; ++times) {
        draw::setSpriteKeyColour(Picture, secondKey);
        for (Spot spot : {Spot{100, 50}, Spot{-4, -3}}) {
            SCOPED_TRACE(::testing::Message()
                         << "set " << times << " times, at " << spot.x << "," << spot.y);
            draw::clearScreen(Clear);
            draw::drawSpriteKeyed(Picture, spot.x, spot.y);
            EXPECT_EQ(screen_probe::readScreen(), expectedWithKey(spot.x, spot.y, secondKey));
        }
    }
    EXPECT_EQ(draw::readPixel(2, 0), Key) << "pixels of the first key are drawn now";
    draw::clearScreen(Clear);
    draw::drawSprite(Picture, 100, 50);
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, false))
        << "keying twice leaves the picture itself whole";
}

// Colours one step from the key in each channel, alone between key pixels
// and in runs of their own, at both ends of a row.
TEST_F(SpriteTest, EveryColourNextToTheKeyIsKept) {
    const uint32_t nearKeys[] = {rgb(254, 0, 255), rgb(255, 1, 255), rgb(255, 0, 254),
                                 rgb(0, 0, 255),   rgb(255, 0, 0),   rgb(255, 255, 255)};
    const std::vector<uint32_t> palette = {Key,         nearKeys[0], nearKeys[1], nearKeys[2],
                                           nearKeys[3], nearKeys[4], nearKeys[5]};
    const std::vector<uint8_t> row = {1, 0, 2, 0, 3, 0, 0, 4, 5, 6, 0, 1, 2, 3, 0, 6};
    const std::vector<uint8_t> picture = file_images::makeBmp(16, 1, palette, row);
    draw::loadSpriteImage(60, picture.data(), picture.size());
    draw::setSpriteKeyColour(60, Key);
    draw::drawSpriteKeyed(60, 200, 100);
    for (int32_t x = 0; x < 16; ++x) {
        const uint32_t want = row[x] == 0 ? Clear : palette[row[x]];
        EXPECT_EQ(draw::readPixel(200 + x, 100), want) << "column " << x;
    }
}

TEST_F(SpriteTest, BothDrawsClipAtEveryEdgeAndCorner) {
    draw::setSpriteKeyColour(Picture, Key);
    const Spot spots[] = {
        {-4, 50},  {635, 50}, {100, -3},  {100, 477}, {-4, -3},
        {635, -3}, {-4, 477}, {635, 477}, {-9, -5},   {639, 479},
    };
    for (bool keyed : {false, true}) {
        for (Spot spot : spots) {
            SCOPED_TRACE(::testing::Message()
                         << "at " << spot.x << "," << spot.y << (keyed ? " keyed" : " opaque"));
            draw::clearScreen(Clear);
            if (keyed) {
                draw::drawSpriteKeyed(Picture, spot.x, spot.y);
            } else {
                draw::drawSprite(Picture, spot.x, spot.y);
            }
            EXPECT_EQ(screen_probe::readScreen(), expected(spot.x, spot.y, keyed));
        }
    }
}

// Wider than the screen: one run is cut at the left and the right edge at
// once, the others at one edge or not at all.
TEST_F(SpriteTest, ASpriteWiderThanTheScreenIsCutAtBothSides) {
    constexpr int32_t Wide = 700;
    auto colourAt = [](int32_t x, int32_t y) -> uint8_t {
        if (y == 0) {
            return 1 + x % 200; // one run across the whole row
        }
        return x % 50 < 10 ? 0 : 1 + x % 200; // runs of 40 between keys
    };
    std::vector<uint32_t> palette(201, 0);
    palette[0] = Key;
    for (int32_t i = 1; i <= 200; ++i) {
        palette[i] = rgb(static_cast<uint32_t>(i), 100, 50);
    }
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < Wide; ++x) {
            pixels.push_back(colourAt(x, y));
        }
    }
    const std::vector<uint8_t> picture = file_images::makeBmp(Wide, 2, palette, pixels);
    draw::loadSpriteImage(61, picture.data(), picture.size());
    draw::setSpriteKeyColour(61, Key);
    for (int32_t left : {-30, -45, -699}) {
        SCOPED_TRACE(::testing::Message() << "at x " << left);
        draw::clearScreen(Clear);
        draw::drawSpriteKeyed(61, left, 300);
        int32_t mismatches = 0;
        for (int32_t y = 0; y < 2; ++y) {
            for (int32_t x = 0; x < draw::ScreenWidth; ++x) {
                const int32_t column = x - left;
                const uint8_t index = column < Wide ? colourAt(column, y) : 0;
                const uint32_t want = index == 0 ? Clear : palette[index];
                mismatches += draw::readPixel(x, 300 + y) != want ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(draw::readPixel(0, 299), Clear);
        EXPECT_EQ(draw::readPixel(0, 302), Clear);
    }
}

TEST_F(SpriteTest, SpritesWhollyOffTheScreenDrawNothing) {
    draw::setSpriteKeyColour(Picture, Key);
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
    const screen_probe::Screen blank = screen_probe::readScreen();
    for (Spot spot : spots) {
        SCOPED_TRACE(::testing::Message() << "at " << spot.x << "," << spot.y);
        draw::drawSprite(Picture, spot.x, spot.y);
        draw::drawSpriteKeyed(Picture, spot.x, spot.y);
        EXPECT_EQ(screen_probe::readScreen(), blank);
    }
}

TEST_F(SpriteTest, NumbersWithoutASpriteDrawNothing) {
    const screen_probe::Screen blank = screen_probe::readScreen();
    draw::drawSprite(77, 10, 10);
    draw::drawSpriteKeyed(77, 10, 10);
    draw::setSpriteKeyColour(77, Key);
    draw::drawSpriteKeyed(77, 10, 10);
    EXPECT_EQ(screen_probe::readScreen(), blank);
}

// Clearing around a sprite.

// After the clear, every pixel the draw will cover still holds what was
// there, and every other one is cleared; after the draw, the picture is the
// one cleared whole and drawn over. Fills that run one pixel too far or stop
// one short, at a run's ends or at the screen's edges, show in one or the
// other.
TEST_F(SpriteTest, ClearingAroundASpriteClearsExactlyWhatItsDrawLeaves) {
    draw::setSpriteKeyColour(Picture, Key);
    draw::loadSpriteImage(Picture + 1, image.data(), image.size()); // never keyed
    constexpr uint32_t Before = rgb(1, 2, 3);
    const Spot spots[] = {{100, 50}, {0, 0},     {-4, -3},   {635, 477}, {-9, 100},
                          {630, 5},  {639, 479}, {640, 480}, {-W, -H},   {INT32_MIN, INT32_MAX}};
    for (bool keyed : {true, false}) {
        const int32_t number = keyed ? Picture : Picture + 1;
        for (Spot spot : spots) {
            SCOPED_TRACE(::testing::Message()
                         << "at " << spot.x << "," << spot.y << (keyed ? " keyed" : " opaque"));
            const screen_probe::Screen drawn = expected(spot.x, spot.y, keyed);
            screen_probe::Screen cleared = drawn;
            for (uint32_t& pixel : cleared) {
                pixel = pixel == Clear ? Clear : Before;
            }
            draw::clearScreen(Before);
            draw::clearAroundSprite(number, spot.x, spot.y, Clear);
            EXPECT_EQ(screen_probe::readScreen(), cleared);
            draw::drawSpriteKeyed(number, spot.x, spot.y);
            EXPECT_EQ(screen_probe::readScreen(), drawn);
        }
    }
}

TEST_F(SpriteTest, ClearingAroundAWideSpriteOrNoneClearsTheRest) {
    constexpr int32_t Wide = 700;
    constexpr uint32_t Before = rgb(1, 2, 3);
    const std::vector<uint8_t> row = {0, 1, 1, 0, 0, 1}; // key, run, keys, run
    std::vector<uint8_t> pixels;
    for (int32_t x = 0; x < Wide; ++x) {
        pixels.push_back(row[x % row.size()]);
    }
    const std::vector<uint8_t> picture = file_images::makeBmp(Wide, 1, {Key, Before}, pixels);
    draw::loadSpriteImage(62, picture.data(), picture.size());
    draw::setSpriteKeyColour(62, Key);
    for (int32_t left : {-31, -699, 5}) {
        SCOPED_TRACE(::testing::Message() << "at x " << left);
        draw::clearScreen(Before);
        draw::clearAroundSprite(62, left, 200, Clear);
        int32_t mismatches = 0;
        for (int32_t x = 0; x < draw::ScreenWidth; ++x) {
            const int32_t column = x - left;
            const bool covered = column >= 0 && column < Wide && pixels[column] == 1;
            mismatches += draw::readPixel(x, 200) != (covered ? Before : Clear) ? 1 : 0;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(draw::readPixel(639, 199), Clear);
        EXPECT_EQ(draw::readPixel(0, 201), Clear);
    }
    draw::clearScreen(Before);
    draw::clearAroundSprite(77, 10, 10, Clear | 0xFF000000u);
    EXPECT_EQ(screen_probe::readScreen(),
              screen_probe::Screen(size_t(draw::ScreenWidth) * draw::ScreenHeight, Clear))
        << "a number without a sprite covers nothing";
}

// Drawing a sprite around another: the pixels a keyed draw of the cover
// leaves as they are take the sprite, the others keep what they held; once
// the cover is drawn, the picture is the one with the sprite drawn whole.
TEST_F(SpriteTest, DrawingAroundACoverDrawsExactlyWhereTheCoverLeavesThePicture) {
    constexpr int32_t Painted = 63, Unkeyed = 64, NoSprite = 77;
    constexpr uint32_t Before = rgb(1, 2, 3), Other = rgb(4, 5, 6);
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
            pixels.push_back(rgb(uint32_t(5 * x), uint32_t(10 * y), 200));
        }
    }
    const std::vector<uint8_t> painted = file_images::makeBmp24(40, 20, pixels);
    draw::loadSpriteImage(Painted, painted.data(), painted.size());
    draw::loadSpriteImage(Unkeyed, image.data(), image.size());
    draw::setSpriteKeyColour(Picture, Key);
    struct Case {
        int32_t cover;
        Spot sprite, at;
    };
    const Case cases[] = {
        {Picture, {100, 50}, {110, 55}},   {Picture, {100, 50}, {95, 45}},
        {Picture, {100, 50}, {130, 63}},   {Picture, {-7, -4}, {0, 0}},
        {Picture, {620, 470}, {635, 477}}, {Picture, {100, 50}, {300, 300}},
        {Picture, {-40, 0}, {0, 0}},       {Unkeyed, {100, 50}, {110, 55}},
        {Unkeyed, {-5, 470}, {-3, 475}},   {NoSprite, {100, 50}, {110, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "sprite at " << c.sprite.x << "," << c.sprite.y << ", cover " << c.cover
                     << " at " << c.at.x << "," << c.at.y);
        const auto coverOver = [&](uint32_t colour) {
            draw::clearScreen(colour);
            draw::drawSpriteKeyed(c.cover, c.at.x, c.at.y);
            return screen_probe::readScreen();
        };
        const screen_probe::Screen overBefore = coverOver(Before);
        const screen_probe::Screen overOther = coverOver(Other);
        draw::clearScreen(Before);
        draw::drawSprite(Painted, c.sprite.x, c.sprite.y);
        screen_probe::Screen around = screen_probe::readScreen();
        for (size_t i = 0; i < around.size(); ++i) {
            if (overBefore[i] == overOther[i]) { // the cover draws here
                around[i] = Before;
            }
        }
        draw::drawSpriteKeyed(c.cover, c.at.x, c.at.y);
        const screen_probe::Screen whole = screen_probe::readScreen();

        draw::clearScreen(Before);
        draw::drawSpriteAround(Painted, c.sprite.x, c.sprite.y, c.cover, c.at.x, c.at.y);
        EXPECT_EQ(screen_probe::readScreen(), around);
        draw::drawSpriteKeyed(c.cover, c.at.x, c.at.y);
        EXPECT_EQ(screen_probe::readScreen(), whole);
    }
}

TEST_F(SpriteTest, LoadingAgainReplacesTheSprite) {
    std::vector<uint8_t> other = flatImage(4, 8, rgb(9, 9, 9));
    draw::setSpriteKeyColour(Picture, Key);
    draw::loadSpriteImage(Picture, other.data(), other.size());
    screen_probe::Box box = screen_probe::drawnBox(Picture, 20, 30, false);
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.y, 30);
    EXPECT_EQ(box.w, 4);
    EXPECT_EQ(box.h, 8);
    screen_probe::Box keyed = screen_probe::drawnBox(Picture, 20, 30, true);
    EXPECT_EQ(keyed.w, 4) << "the key colour of the old picture went with it";
    EXPECT_EQ(keyed.h, 8);
}

TEST_F(SpriteTest, ScreenColoursKeepTheirValueOnTheBackBuffer) {
    for (uint32_t colour : {rgb(0, 0, 0), rgb(255, 255, 255), Key, NearKey, rgb(1, 2, 3)}) {
        std::vector<uint8_t> flat = flatImage(4, 1, colour);
        draw::loadSpriteImage(1, flat.data(), flat.size());
        draw::drawSprite(1, 0, 0);
        EXPECT_EQ(draw::readPixel(3, 0), colour);
        draw::clearScreen(colour);
        EXPECT_EQ(draw::readPixel(639, 479), colour);
    }
}

// Grabbing.

TEST_F(SpriteTest, GrabCopiesARectangleOfTheBackBuffer) {
    draw::drawSprite(Picture, 300, 200);
    draw::grabSprite(40, 300, 200, W, H);
    draw::setSpriteKeyColour(40, Key);
    draw::clearScreen(Clear);
    draw::drawSpriteKeyed(40, 7, 9);
    EXPECT_EQ(screen_probe::readScreen(), expected(7, 9, true));
}

TEST_F(SpriteTest, GrabReplacesTheSpriteOfItsNumber) {
    draw::drawSprite(Picture, 0, 0);
    draw::grabSprite(Picture, 2, 1, 3, 2);
    draw::clearScreen(Clear);
    draw::drawSprite(Picture, 100, 100);
    screen_probe::Box box = screen_probe::drawnBox(Picture, 100, 100, false);
    EXPECT_EQ(box.w, 3);
    EXPECT_EQ(box.h, 2);
    draw::clearScreen(Clear);
    draw::drawSprite(Picture, 100, 100);
    EXPECT_EQ(draw::readPixel(100, 100), pictureColour(2, 1));
    EXPECT_EQ(draw::readPixel(102, 101), pictureColour(4, 2));
}

TEST_F(SpriteTest, GrabOfTheWholeScreenAndOfItsLastCorner) {
    draw::drawSprite(Picture, 630, 474);
    draw::grabSprite(41, 0, 0, 640, 480);
    draw::grabSprite(42, 630, 474, W, H);
    screen_probe::Box whole = screen_probe::drawnBox(41, 0, 0, false);
    EXPECT_EQ(whole.w, 640);
    EXPECT_EQ(whole.h, 480);
    draw::clearScreen(Clear);
    draw::drawSprite(42, 0, 0);
    EXPECT_EQ(screen_probe::readScreen(), expected(0, 0, false));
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
    draw::drawSprite(Picture, 0, 0);
    for (GrabRect r : rects) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        draw::grabSprite(50, r.x, r.y, r.w, r.h);
        EXPECT_EQ(screen_probe::drawnBox(50, 100, 100, false).w, 0);
        draw::grabSprite(Picture, r.x, r.y, r.w, r.h);
        screen_probe::Box kept = screen_probe::drawnBox(Picture, 100, 100, false);
        EXPECT_EQ(kept.w, W) << "a failed grab leaves the sprite of its number as it was";
        EXPECT_EQ(kept.h, H);
        draw::clearScreen(Clear);
        draw::drawSprite(Picture, 0, 0);
    }
}

// The screen and its sprites.

TEST_F(SpriteTest, OpeningTheScreenAgainDiscardsEverySpriteAndTurnsItBlack) {
    draw::setSpriteKeyColour(Picture, Key);
    draw::grabSprite(40, 0, 0, 4, 4);
    draw::clearScreen(rgb(200, 0, 0));
    draw::openScreen();
    EXPECT_EQ(screen_probe::readScreen(),
              screen_probe::Screen(static_cast<size_t>(draw::ScreenWidth) * draw::ScreenHeight, 0))
        << "a black screen";
    EXPECT_EQ(screen_probe::drawnBox(Picture, 0, 0, false).w, 0);
    EXPECT_EQ(screen_probe::drawnBox(Picture, 0, 0, true).w, 0);
    EXPECT_EQ(screen_probe::drawnBox(40, 0, 0, false).w, 0);
    draw::loadSpriteImage(Picture, image.data(), image.size());
    EXPECT_TRUE(screen_probe::coversExactly(Picture, W, H)) << "numbers are free to load again";
}

TEST_F(SpriteTest, DiscardingTheSpritesLeavesThePicture) {
    draw::drawSprite(Picture, 100, 50);
    draw::discardSprites();
    EXPECT_EQ(screen_probe::readScreen(), expected(100, 50, false));
    EXPECT_EQ(screen_probe::drawnBox(Picture, 0, 0, false).w, 0);
}

TEST_F(SpriteTest, ReadPixelOffTheScreenIsZero) {
    EXPECT_EQ(draw::readPixel(-1, 0), 0u);
    EXPECT_EQ(draw::readPixel(640, 0), 0u);
    EXPECT_EQ(draw::readPixel(0, 480), 0u);
    EXPECT_EQ(draw::readPixel(639, 479), Clear);
}

} // namespace
