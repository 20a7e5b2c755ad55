// Areas of the picture: the two ways they meet, and how a frame's changes
// are gathered from them.
#include <string>

#include <gtest/gtest.h>

#include "platform/picture.h"
#include "present/picture_changes.h"

namespace {

using platform::PictureArea;
using platform::PictureChanges;

// Overlapping areas share a pixel; touching ones may instead lie side by
// side, so that the area holding both holds nothing else.
struct Meeting {
    const char* what;
    PictureArea a, b;
    bool overlap, touch;
};

const Meeting Meetings[] = {
    {"the same area", {10, 20, 30, 40}, {10, 20, 30, 40}, true, true},
    {"one inside the other", {0, 0, 100, 100}, {40, 40, 41, 41}, true, true},
    {"crossing", {5, 0, 6, 20}, {0, 5, 20, 6}, true, true},
    {"sharing one column", {0, 0, 10, 10}, {9, 5, 20, 6}, true, true},
    {"side by side", {0, 0, 10, 10}, {10, 0, 20, 10}, false, true},
    {"one above the other", {0, 0, 10, 10}, {0, 10, 10, 20}, false, true},
    {"corner to corner", {0, 0, 10, 10}, {10, 10, 20, 20}, false, true},
    {"a column between", {0, 0, 10, 10}, {11, 0, 20, 10}, false, false},
    {"a row between", {0, 0, 10, 10}, {0, 11, 10, 20}, false, false},
    {"side by side but far apart in rows", {0, 0, 10, 10}, {10, 30, 20, 40}, false, false},
};

TEST(PictureAreas, OverlapAndTouchTellSharingFromLyingSideBySide) {
    for (const Meeting& m : Meetings) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(overlap(m.a, m.b), m.overlap);
        EXPECT_EQ(overlap(m.b, m.a), m.overlap);
        EXPECT_EQ(touch(m.a, m.b), m.touch);
        EXPECT_EQ(touch(m.b, m.a), m.touch);
    }
}

TEST(PictureAreas, SizeEmptinessAndJoin) {
    const PictureArea area{3, 4, 13, 24};
    EXPECT_EQ(widthOf(area), 10);
    EXPECT_EQ(heightOf(area), 20);
    EXPECT_FALSE(isEmpty(area));
    EXPECT_TRUE(isEmpty(PictureArea{}));
    EXPECT_TRUE(isEmpty(PictureArea{5, 0, 5, 10}));
    EXPECT_TRUE(isEmpty(PictureArea{0, 7, 10, 7}));
    EXPECT_EQ(joined(PictureArea{0, 0, 10, 10}, PictureArea{30, 5, 40, 20}),
              (PictureArea{0, 0, 40, 20}));
    EXPECT_EQ(platform::WholePicture,
              (PictureArea{0, 0, platform::PictureWidth, platform::PictureHeight}));
}

// Changes that touch are told as one area; changes apart stay apart, and an
// empty one adds nothing.
TEST(PictureAreas, ChangesThatTouchAreJoined) {
    PictureChanges changes{false, 0, {}};
    present::addChange(changes, {0, 0, 10, 10});
    present::addChange(changes, {11, 0, 20, 10});
    present::addChange(changes, {50, 50, 50, 60});
    ASSERT_EQ(changes.count, 2);
    present::addChange(changes, {10, 10, 11, 11});
    ASSERT_EQ(changes.count, 1);
    EXPECT_EQ(changes.areas[0], (PictureArea{0, 0, 20, 11}));
}

// With no room left, a new area is joined with the one it grows least.
TEST(PictureAreas, AChangeBeyondTheLastRoomJoinsTheNearest) {
    PictureChanges changes{false, 0, {}};
    for (int32_t n = 0; n < platform::MaxChangedAreas; n++) {
        present::addChange(changes, {20 * n, 0, 20 * n + 10, 10});
    }
    ASSERT_EQ(changes.count, platform::MaxChangedAreas);
    present::addChange(changes, {20 * 5, 12, 20 * 5 + 10, 20});
    ASSERT_EQ(changes.count, platform::MaxChangedAreas);
    int32_t holding = 0;
    for (int32_t n = 0; n < changes.count; n++) {
        holding += changes.areas[n] == PictureArea{100, 0, 110, 20};
    }
    EXPECT_EQ(holding, 1);
}

} // namespace
