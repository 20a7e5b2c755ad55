// The offsets of the quarter-turn animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "present/compose.h"

namespace present_test {
namespace {

constexpr std::array<int32_t, 9> Arc{0, 6, 13, 15, 16, 15, 13, 6, 0};

enum class Path { Rising, Falling, Arc, ArcNegated };

// The path each column follows over the frames 0..8: straight across a cell
// or round a corner of the block.
constexpr std::array<Path, 16> Columns{
    Path::Rising,     Path::ArcNegated, Path::Arc,        Path::Rising,
    Path::Falling,    Path::Arc,        Path::ArcNegated, Path::Falling,
    Path::ArcNegated, Path::Rising,     Path::Falling,    Path::ArcNegated,
    Path::Arc,        Path::Falling,    Path::Rising,     Path::Arc,
};

int32_t offsetOn(Path path, int32_t frame) {
    switch (path) {
    case Path::Rising:
        return 4 * frame;
    case Path::Falling:
        return -4 * frame;
    case Path::Arc:
        return Arc[frame];
    case Path::ArcNegated:
        return -Arc[frame];
    }
    return 0;
}

TEST(RotationOffsetTable, EveryColumnFollowsItsPath) {
    std::fill(&present::RotationOffsetTable[0][0], &present::RotationOffsetTable[0][0] + 9 * 16,
              -999);

    present::fillRotationOffsetTable();

    for (int32_t frame = 0; frame < 9; frame++) {
        for (int32_t column = 0; column < 16; column++) {
            EXPECT_EQ(present::RotationOffsetTable[frame][column], offsetOn(Columns[column], frame))
                << "frame " << frame << ", column " << column;
        }
    }
}

// Frame 8 puts every gem onto a neighbouring slot, 32 pixels away on one
// axis; frame 4 puts it half way, 16 pixels out on both.
TEST(RotationOffsetTable, FirstFrameIsAWholeCellAndTheMiddleFrameHalfOfIt) {
    present::fillRotationOffsetTable();

    for (int32_t gem = 0; gem < 8; gem++) {
        const int32_t x = present::RotationOffsetTable[8][2 * gem];
        const int32_t y = present::RotationOffsetTable[8][2 * gem + 1];
        EXPECT_EQ(std::abs(x) + std::abs(y), 32) << "gem column " << 2 * gem;
        EXPECT_EQ(x * y, 0);
        EXPECT_EQ(std::abs(present::RotationOffsetTable[4][2 * gem]), 16);
        EXPECT_EQ(std::abs(present::RotationOffsetTable[4][2 * gem + 1]), 16);
    }
}

} // namespace
} // namespace present_test
