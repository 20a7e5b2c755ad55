// The backdrop and the foreground: the key colour exactly where the sky band
// and the scene behind must show, and the well, shaft, recess and bushes
// where the game's drawing expects them.
#include <algorithm>

#include <gtest/gtest.h>

#include "format_files.h"

namespace {

using namespace formats;

float meanLuminance(const Picture& p, Box box) {
    float sum = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            sum += luminance(p.at(x, y));
        }
    }
    return sum / float((box.right - box.left + 1) * (box.bottom - box.top + 1));
}

class Backdrop : public testing::Test {
  protected:
    const Picture p = readPictureAsset("backdrop.bmp");
};

TEST_F(Backdrop, KeyColourFillsTheSkyOpeningAndNothingElse) {
    const Box whole{0, 0, 639, 479};
    EXPECT_EQ(boundsOf(p, whole, [&](int x, int y) { return p.isKey(x, y); }),
              (Box{31, 69, 412, 210}));
    // Below the teeth of the top edge and above the tallest tree, all is sky.
    for (int y = 78; y <= 120; ++y) {
        for (int x = 31; x <= 412; ++x) {
            ASSERT_TRUE(p.isKey(x, y)) << x << "," << y;
        }
    }
}

// One tooth per column along the top: each cell's outline starts 7 rows
// lower at its left side than at its right.
TEST_F(Backdrop, TopEdgeOfTheWellIsSawToothedOneToothPerColumn) {
    for (int column = 0; column < 12; ++column) {
        const int left = 29 + 32 * column;
        EXPECT_FALSE(p.isKey(left + 3, 73)) << "column " << column << " tooth";
        EXPECT_TRUE(p.isKey(left + 3, 76)) << "column " << column << " below its tooth";
        EXPECT_TRUE(p.isKey(left + 31, 69)) << "column " << column << " at its right side";
    }
}

TEST_F(Backdrop, FrameIsDarkOnTheLeftAndLightOnTheRightAndAlongTheBottom) {
    const float left = meanLuminance(p, {20, 120, 27, 400});
    const float right = meanLuminance(p, {416, 120, 423, 400});
    const float bottom = meanLuminance(p, {40, 463, 400, 466});
    EXPECT_LT(left + 40, right);
    EXPECT_LT(left + 40, bottom);
}

TEST_F(Backdrop, EntryShaftHasADarkLeftAndALightRightWall) {
    const float leftWall = meanLuminance(p, {185, 0, 188, 50});
    const float inside = meanLuminance(p, {189, 0, 254, 50});
    const float rightWall = meanLuminance(p, {255, 0, 258, 50});
    EXPECT_LT(leftWall + 20, inside);
    EXPECT_GT(rightWall, inside + 20);
    EXPECT_NEAR(meanLuminance(p, {195, 0, 250, 50}), 125, 10);
}

// The preview slot: the four gem cells at (500, 135), (532, 135), (500, 167)
// and (532, 167) sunk as a dark-grey recess.
TEST_F(Backdrop, PreviewRecessIsADarkGreyBlockOfFourGemCells) {
    auto dark = [&](int x, int y) {
        const Colour c = p.at(x, y);
        return luminance(c) < 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 12;
    };
    EXPECT_EQ(boundsOf(p, {480, 120, 590, 212}, dark), (Box{500, 135, 565, 207}));
    for (const auto& [x, y] : {std::pair{516, 158}, {548, 150}, {516, 190}, {548, 182}}) {
        EXPECT_TRUE(dark(x, y)) << "slot centre " << x << "," << y;
    }
}

// On the panel only the lettering is outlined in pure black: its rows are
// the labels' rows, each label centred near x 526.
TEST_F(Backdrop, PanelLabelsStandInTheirRowsCentredOnThePanel) {
    const Box labels[] = {
        {0, 60, 0, 73}, {0, 214, 0, 227}, {0, 285, 0, 298}, {0, 345, 0, 358}, {0, 405, 0, 418}};
    auto black = [&](int x, int y) { return p.at(x, y) == Colour{0, 0, 0}; };
    for (int y = 0; y < p.height; ++y) {
        const bool inLabel = std::any_of(std::begin(labels), std::end(labels),
                                         [&](Box b) { return y >= b.top && y <= b.bottom; });
        if (!inLabel) {
            EXPECT_EQ(boundsOf(p, {430, y, 639, y}, black).right, -1) << "row " << y;
        }
    }
    for (const Box& label : labels) {
        const Box found = boundsOf(p, {430, label.top, 639, label.bottom}, black);
        EXPECT_EQ(found.top, label.top);
        EXPECT_EQ(found.bottom, label.bottom);
        EXPECT_NEAR((found.left + found.right) / 2.0, 526, 3) << "label at y " << label.top;
    }
}

TEST(Foreground, BushesFillTheirFourPlacesAndTheRestIsKey) {
    const Picture p = readPictureAsset("foreground.bmp");
    const Box bushes[] = {
        {0, 0, 223, 90}, {0, 142, 35, 253}, {0, 328, 163, 479}, {370, 341, 457, 479}};
    auto drawn = [&](int x, int y) { return !p.isKey(x, y); };
    for (const Box& bush : bushes) {
        EXPECT_EQ(boundsOf(p, bush, drawn), bush);
    }
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool inBush = std::any_of(std::begin(bushes), std::end(bushes), [&](Box b) {
                return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
            });
            if (!inBush) {
                ASSERT_TRUE(p.isKey(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(Foreground, BushesAreGreenWithBlackOutlines) {
    const Picture p = readPictureAsset("foreground.bmp");
    int green = 0, black = 0, other = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.isKey(x, y)) {
                continue;
            }
            const Colour c = p.at(x, y);
            if (c == Colour{0, 0, 0}) {
                ++black;
            } else if (c.g > c.r && c.g > c.b) {
                ++green;
            } else {
                ++other;
            }
        }
    }
    EXPECT_GT(black, 1000);
    EXPECT_GT(green, 20 * black / 10);
    EXPECT_EQ(other, 0);
}

} // namespace
