// The digit sheet, the sky band and the window icon.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "format_files.h"

namespace {

using namespace formats;

TEST(Digits, EachGlyphSitsInsideItsOwnCellWithItsOwnWidth) {
    const Picture p = readPictureAsset("digits.bmp");
    std::vector<int> widths;
    for (int digit = 0; digit < 10; ++digit) {
        const int cell = 32 * digit;
        const Box ink =
            boundsOf(p, {cell, 0, cell + 31, 33}, [&](int x, int y) { return !p.isKey(x, y); });
        const int left = ink.left - cell, right = ink.right - cell;
        const int top = ink.top, bottom = ink.bottom;
        SCOPED_TRACE("digit " + std::to_string(digit));
        ASSERT_GE(right, 0);
        EXPECT_GT(left, 0) << "clear of the cell to the left";
        EXPECT_LT(right, 31) << "clear of the cell to the right";
        EXPECT_GT(bottom - top, 24) << "tall glyphs";
        EXPECT_LE(std::abs((left + right) / 2 - 16), 2) << "centred in the cell";
        widths.push_back(right - left + 1);
    }
    EXPECT_LT(widths[1] + 5, widths[0]) << "the 1 is narrow";
    EXPECT_GT(std::set<int>(widths.begin(), widths.end()).size(), 2u);
}

TEST(Digits, GlyphsAreDarkGreyStrokesWithLightAndBlackEdges) {
    const Picture p = readPictureAsset("digits.bmp");
    int dark = 0, light = 0, black = 0, other = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Colour c = p.at(x, y);
            const bool grey = c.r == c.g && c.g == c.b;
            if (grey && c.r >= 72 && c.r <= 120) {
                ++dark;
            } else if (c == Colour{192, 192, 192}) {
                ++light;
            } else if (c == Colour{0, 0, 0}) {
                ++black;
            } else if (!p.isKey(x, y)) {
                ++other;
            }
        }
    }
    EXPECT_GT(dark, 1500);
    EXPECT_EQ(other, 0);
    EXPECT_GT(light, 300);
    EXPECT_GT(black, 600);
}

TEST(Digits, EveryGlyphDiffers) {
    const Picture p = readPictureAsset("digits.bmp");
    std::set<std::vector<uint8_t>> glyphs;
    for (int digit = 0; digit < 10; ++digit) {
        std::vector<uint8_t> cell;
        for (int y = 0; y < 34; ++y) {
            for (int x = 0; x < 32; ++x) {
                cell.push_back(p.index(32 * digit + x, y));
            }
        }
        glyphs.insert(cell);
    }
    EXPECT_EQ(glyphs.size(), 10u);
}

float difference(Colour a, Colour b) {
    return float(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
}

// Copies side by side form an endless band: the seam between the last and the
// first column looks like any pair of neighbouring columns.
TEST(Sky, LeftAndRightEdgesContinueEachOther) {
    const Picture p = readPictureAsset("sky.bmp");
    float seam = 0, busiest = 0;
    for (int y = 0; y < p.height; ++y) {
        seam += difference(p.at(p.width - 1, y), p.at(0, y));
    }
    for (int x = 0; x + 1 < p.width; ++x) {
        float pair = 0;
        for (int y = 0; y < p.height; ++y) {
            pair += difference(p.at(x, y), p.at(x + 1, y));
        }
        busiest = std::max(busiest, pair);
    }
    EXPECT_LE(seam, busiest);
    EXPECT_GT(busiest, 0);
}

TEST(Sky, LightBlueSkyWithPaleCloudsOutlinedInDark) {
    const Picture p = readPictureAsset("sky.bmp");
    int sky = 0, cloud = 0, ink = 0;
    for (int y = 0; y < 142; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Colour c = p.at(x, y);
            if (c.b > 200 && c.r < 200 && c.b > c.r + 40) {
                ++sky;
            } else if (c.r > 190 && c.g > 190 && c.b > 230) {
                ++cloud;
            } else if (c.r < 90 && c.g < 90) {
                ++ink;
            }
        }
    }
    const int all = 142 * p.width;
    EXPECT_GT(sky, all / 2);
    EXPECT_GT(cloud, all / 10);
    EXPECT_GT(ink, all / 100);
}

TEST(Icon, GemOnKeyColour) {
    const Picture p = readPictureAsset("icon.bmp");
    EXPECT_TRUE(p.isKey(0, 0));
    EXPECT_TRUE(p.isKey(31, 31));
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            drawn += !p.isKey(x, y);
        }
    }
    EXPECT_GT(drawn, 32 * 32 / 2);
    EXPECT_EQ(p.at(16, 16).r > p.at(16, 16).g, true) << "the ruby";
}

} // namespace
