// The gem sheet: eight 34 x 41 cells, every gem the same parallelogram with a
// 2-pixel outline, so that gems on the 32-pixel grid share their outlines.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "format_files.h"

namespace {

using namespace formats;

constexpr int cellWidth = 34;
constexpr int cellHeight = 41;
constexpr Colour outline{33, 33, 33};
constexpr Colour white{255, 255, 255};

class GemSheet : public testing::Test {
  protected:
    const Picture sheet = readPictureAsset("gems.bmp");

    bool keyAt(int cell, int x, int y) const { return sheet.isKey(cellWidth * cell + x, y); }
    Colour at(int cell, int x, int y) const { return sheet.at(cellWidth * cell + x, y); }

    // First and last row of the drawn pixels of a column; -1 if none.
    std::pair<int, int> columnRun(int cell, int x) const {
        int first = -1, last = -1;
        for (int y = 0; y < cellHeight; ++y) {
            if (!keyAt(cell, x, y)) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return {first, last};
    }
};

constexpr int drawnCells[] = {1, 2, 3, 4, 6, 7};
constexpr int gemCells[] = {1, 2, 3, 4, 6};

TEST_F(GemSheet, EmptyCellsHoldOnlyTheKeyColour) {
    for (const int cell : {0, 5}) {
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                ASSERT_TRUE(keyAt(cell, x, y)) << "cell " << cell << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(GemSheet, EveryGemIsTheSameParallelogramRisingOneInFour) {
    for (const int cell : drawnCells) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_EQ(columnRun(cell, 0), std::make_pair(7, 40)) << "left side";
        EXPECT_EQ(columnRun(cell, 33), std::make_pair(0, 33)) << "right side";
        std::map<int, int> columnsPerRow;
        for (int x = 0; x < cellWidth; ++x) {
            const auto [top, bottom] = columnRun(cell, x);
            ASSERT_GE(top, 0) << "column " << x;
            EXPECT_EQ(bottom - top, 33) << "column " << x;
            if (x > 0) {
                const int step = columnRun(cell, x - 1).first - top;
                EXPECT_TRUE(step == 0 || step == 1) << "column " << x;
            }
            ++columnsPerRow[top];
            for (int y = top; y <= bottom && cell != 7; ++y) {
                EXPECT_FALSE(keyAt(cell, x, y)) << "hole at " << x << "," << y;
            }
        }
        // Eight steps of four columns, the outermost two a column wider.
        ASSERT_EQ(columnsPerRow.size(), 8u);
        for (const auto& [top, columns] : columnsPerRow) {
            EXPECT_EQ(columns, top == 0 || top == 7 ? 5 : 4) << "top row " << top;
        }
    }
}

TEST_F(GemSheet, OutlineIsTwoPixelsOfDarkGreyAndTheMarkerIsItsWhiteOutlineOnly) {
    for (const int cell : drawnCells) {
        const Colour expected = cell == 7 ? white : outline;
        for (int x = 0; x < cellWidth; ++x) {
            const auto [top, bottom] = columnRun(cell, x);
            for (int y = top; y <= bottom; ++y) {
                const bool onOutline = x < 2 || x >= cellWidth - 2 || y < top + 2 || y > bottom - 2;
                if (onOutline) {
                    EXPECT_EQ(at(cell, x, y), expected)
                        << "cell " << cell << " at " << x << "," << y;
                } else if (cell == 7) {
                    EXPECT_TRUE(keyAt(cell, x, y)) << "marker inside at " << x << "," << y;
                } else {
                    EXPECT_NE(at(cell, x, y), outline)
                        << "cell " << cell << " face at " << x << "," << y;
                }
            }
        }
    }
}

// Gems drawn on the 32-pixel grid in the game's order (rows top to bottom,
// each row left to right) overlap only where both have their outline.
TEST_F(GemSheet, NeighboursOnTheGridShareTheirOutlines) {
    for (const int cell : gemCells) {
        std::map<std::pair<int, int>, int> cover;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                for (int y = 0; y < cellHeight; ++y) {
                    for (int x = 0; x < cellWidth; ++x) {
                        if (!keyAt(cell, x, y)) {
                            const auto pixel = std::make_pair(32 * column + x, 32 * row + y);
                            if (cover.count(pixel)) {
                                EXPECT_EQ(at(cell, x, y), outline)
                                    << "cell " << cell << " overlaps a face at " << x << "," << y;
                            }
                            ++cover[pixel];
                        }
                    }
                }
            }
        }
        // The block of four is closed: no gaps between the gems inside it.
        for (int y = 10; y < 64; ++y) {
            for (int x = 2; x < 64; ++x) {
                EXPECT_TRUE(cover.count({x, y})) << "cell " << cell << " gap at " << x << "," << y;
            }
        }
    }
}

TEST_F(GemSheet, GemsAreLitFromTheUpperLeftAndCarryAWhiteGlint) {
    for (const int cell : gemCells) {
        float upperLeft = 0, lowerRight = 0;
        int glint = 0;
        for (int x = 2; x < 32; ++x) {
            const int top = columnRun(cell, x).first;
            upperLeft += luminance(at(cell, x, top + 3));
            lowerRight += luminance(at(cell, x, top + 30));
            for (int y = top + 2; y < top + 32; ++y) {
                glint += at(cell, x, y) == white;
            }
        }
        EXPECT_GT(upperLeft, lowerRight * 1.3f) << "cell " << cell;
        EXPECT_GT(glint, 5) << "cell " << cell;
    }
}

TEST_F(GemSheet, TheGreyGemHasNoColour) {
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            if (!keyAt(6, x, y)) {
                const Colour c = at(6, x, y);
                EXPECT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 8)
                    << x << "," << y;
            }
        }
    }
}

} // namespace
