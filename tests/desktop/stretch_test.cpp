#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/stretch.h"

namespace {

using desktop::PictureHeight;
using desktop::PictureWidth;

using Picture = std::vector<uint32_t>;

struct Size {
    int32_t width;
    int32_t height;
};

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << "x" << size.height;
}

// Held in memory of exactly the picture's size, so that a read past either
// end stops the sanitized build.
template <typename Colour> Picture makePicture(Colour colour) {
    Picture picture(size_t(PictureWidth) * PictureHeight);
    for (int32_t y = 0; y < PictureHeight; y++) {
        for (int32_t x = 0; x < PictureWidth; x++) {
            picture[size_t(y) * PictureWidth + x] = colour(x, y);
        }
    }
    return picture;
}

// Every channel of every pixel unrelated to its neighbours: the hardest
// picture to smooth and the one in which a misplaced sample shows most.
Picture noisePicture() {
    uint32_t state = 2024;
    return makePicture([&state](int32_t, int32_t) {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    });
}

Picture stretched(const Picture& picture, Size size) {
    Picture target(size_t(size.width) * size.height);
    desktop::prepareStretch(size.width, size.height);
    desktop::stretchPicture(picture.data(), target.data(), size.width);
    return target;
}

uint32_t channel(uint32_t pixel, int32_t shift) {
    return (pixel >> shift) & 0xFF;
}

std::string at(int32_t x, int32_t y) {
    std::ostringstream out;
    out << "at (" << x << ", " << y << ")";
    return out.str();
}

// The first pixel at which two pictures of one size differ, or "".
std::string firstDifference(const Picture& actual, const Picture& expected, Size size) {
    for (int32_t y = 0; y < size.height; y++) {
        for (int32_t x = 0; x < size.width; x++) {
            const size_t i = size_t(y) * size.width + x;
            if (actual[i] != expected[i]) {
                std::ostringstream out;
                out << std::hex << actual[i] << " instead of " << expected[i] << " " << at(x, y);
                return out.str();
            }
        }
    }
    return "";
}

Picture nearestEnlargement(const Picture& picture, int32_t factor) {
    const Size size{PictureWidth * factor, PictureHeight * factor};
    Picture enlarged(size_t(size.width) * size.height);
    for (int32_t y = 0; y < size.height; y++) {
        for (int32_t x = 0; x < size.width; x++) {
            enlarged[size_t(y) * size.width + x] =
                picture[size_t(y / factor) * PictureWidth + x / factor];
        }
    }
    return enlarged;
}

TEST(Stretch, TheOwnSizeGivesThePictureBack) {
    const Picture picture = noisePicture();
    const Size size{PictureWidth, PictureHeight};
    EXPECT_EQ(firstDifference(stretched(picture, size), picture, size), "");
}

TEST(Stretch, WholeMultiplesRepeatEveryPixelWithoutSmoothing) {
    const Picture picture = noisePicture();
    for (int32_t factor : {2, 3}) {
        const Size size{PictureWidth * factor, PictureHeight * factor};
        EXPECT_EQ(
            firstDifference(stretched(picture, size), nearestEnlargement(picture, factor), size),
            "")
            << size;
    }
}

// White also checks that the sums of full channels do not spill into the
// next channel.
TEST(Stretch, AFlatPictureStaysFlatAtAnySize) {
    const Size sizes[] = {{800, 600},   {801, 599},   {1024, 768},  {1280, 1024}, {1366, 768},
                          {1920, 1080}, {2560, 1440}, {3840, 2160}, {1000, 2000}, {320, 240}};
    for (uint32_t colour : {0x00A3B2C1u, 0x00FFFFFFu, 0x00000000u}) {
        const Picture picture = makePicture([colour](int32_t, int32_t) { return colour; });
        for (const Size& size : sizes) {
            const Picture target = stretched(picture, size);
            const auto other = std::find_if(target.begin(), target.end(),
                                            [colour](uint32_t p) { return p != colour; });
            EXPECT_TRUE(other == target.end())
                << std::hex << colour << std::dec << " at " << size << ": " << std::hex << *other
                << std::dec << " at index " << (other - target.begin());
        }
    }
}

// The two-step picture made the long way: the picture enlarged pixel by
// pixel, then sampled linearly in floating point with pixel centres aligned
// and positions clamped to the enlarged picture.
class Reference {
  public:
    Reference(const Picture& picture, Size size)
        : factor_(std::max(1, std::min(size.width / PictureWidth, size.height / PictureHeight))),
          enlarged_(nearestEnlargement(picture, factor_)), size_(size) {}

    double channelAt(int32_t x, int32_t y, int32_t shift) const {
        const int32_t width = PictureWidth * factor_;
        const int32_t height = PictureHeight * factor_;
        const double sx = position(x, width, size_.width);
        const double sy = position(y, height, size_.height);
        const int32_t x0 = int32_t(std::floor(sx));
        const int32_t y0 = int32_t(std::floor(sy));
        const int32_t x1 = std::min(x0 + 1, width - 1);
        const int32_t y1 = std::min(y0 + 1, height - 1);
        const double tx = sx - x0;
        const double ty = sy - y0;
        auto value = [&](int32_t col, int32_t row) {
            return double(channel(enlarged_[size_t(row) * width + col], shift));
        };
        const double upper = value(x0, y0) * (1 - tx) + value(x1, y0) * tx;
        const double lower = value(x0, y1) * (1 - tx) + value(x1, y1) * tx;
        return upper * (1 - ty) + lower * ty;
    }

  private:
    static double position(int32_t i, int32_t enlarged, int32_t size) {
        const double p = (i + 0.5) * enlarged / size - 0.5;
        return std::clamp(p, 0.0, double(enlarged - 1));
    }

    int32_t factor_;
    Picture enlarged_;
    Size size_;
};

class StretchAgainstReference : public testing::TestWithParam<Size> {};

TEST_P(StretchAgainstReference, EveryChannelWithinOneLevel) {
    const Size size = GetParam();
    const Picture picture = noisePicture();
    const Picture target = stretched(picture, size);
    const Reference reference(picture, size);
    double worst = 0;
    std::string where = "nowhere";
    for (int32_t y = 0; y < size.height; y++) {
        for (int32_t x = 0; x < size.width; x++) {
            for (int32_t shift : {0, 8, 16, 24}) {
                const double expected = reference.channelAt(x, y, shift);
                const double actual = channel(target[size_t(y) * size.width + x], shift);
                if (std::abs(actual - expected) > worst) {
                    worst = std::abs(actual - expected);
                    where = at(x, y);
                }
            }
        }
    }
    EXPECT_LE(worst, 1.0) << "worst deviation " << where;
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, StretchAgainstReference,
                         testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 1024},
                                         Size{1920, 1080}, Size{1366, 768}, Size{2560, 1440},
                                         Size{960, 720}, Size{1120, 840}, Size{1600, 1200}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Rows from dark at the left to light at the right, and a picture that grows
// lighter downward: no desktop pixel may be darker than the one before it.
TEST(Stretch, RampsStayMonotonic) {
    const Picture across = makePicture([](int32_t x, int32_t y) {
        const uint32_t level = uint32_t(x * 255 / (PictureWidth - 1));
        return level << 16 | uint32_t(y % 256) << 8 | level;
    });
    const Picture down = makePicture([](int32_t x, int32_t y) {
        return uint32_t(y * 255 / (PictureHeight - 1)) << 8 | uint32_t(x % 256);
    });
    for (const Size& size : {Size{800, 600}, Size{1366, 768}, Size{1920, 1080}}) {
        const Picture wide = stretched(across, size);
        const Picture tall = stretched(down, size);
        int32_t fallsAcross = 0;
        int32_t fallsDown = 0;
        for (int32_t y = 0; y < size.height; y++) {
            for (int32_t x = 1; x < size.width; x++) {
                const size_t i = size_t(y) * size.width + x;
                fallsAcross += channel(wide[i], 0) < channel(wide[i - 1], 0);
                fallsAcross += channel(wide[i], 16) < channel(wide[i - 1], 16);
            }
        }
        for (int32_t y = 1; y < size.height; y++) {
            for (int32_t x = 0; x < size.width; x++) {
                const size_t i = size_t(y) * size.width + x;
                fallsDown += channel(tall[i], 8) < channel(tall[i - size.width], 8);
            }
        }
        EXPECT_EQ(fallsAcross, 0) << size;
        EXPECT_EQ(fallsDown, 0) << size;
        EXPECT_EQ(channel(wide[0], 0), 0u) << size;
        EXPECT_EQ(channel(wide[size.width - 1], 0), 255u) << size;
        EXPECT_EQ(channel(tall[0], 8), 0u) << size;
        EXPECT_EQ(channel(tall[wide.size() - 1], 8), 255u) << size;
    }
}

// Positions beyond the outer pixel centres are clamped: the desktop's
// corners are the picture's corners.
TEST(Stretch, TheCornersAreThePicturesCorners) {
    const Picture picture = noisePicture();
    for (const Size& size : {Size{800, 600}, Size{1366, 768}, Size{2560, 1440}}) {
        const Picture target = stretched(picture, size);
        const size_t lastRow = size_t(size.height - 1) * size.width;
        EXPECT_EQ(target[0], picture[0]) << size;
        EXPECT_EQ(target[size.width - 1], picture[PictureWidth - 1]) << size;
        EXPECT_EQ(target[lastRow], picture[size_t(PictureHeight - 1) * PictureWidth]) << size;
        EXPECT_EQ(target[lastRow + size.width - 1], picture.back()) << size;
    }
}

// A picture that changed in some rows: stretching again only the desktop
// rows that read them gives the whole new desktop picture, and the band
// asked for starts and ends on rows that did change.
TEST(Stretch, TheRowsReadingAChangeAreAllThatChange) {
    struct Change {
        int32_t first, last;
    };
    const Picture before = noisePicture();
    const Picture other =
        makePicture([](int32_t x, int32_t y) { return uint32_t(x * 7 + y * 131); });
    for (const Size& size : {Size{640, 480}, Size{800, 600}, Size{1280, 1024}, Size{1366, 768},
                             Size{1920, 1080}, Size{3840, 2160}}) {
        for (const Change change : {Change{0, 0}, Change{479, 479}, Change{1, 1}, Change{100, 163},
                                    Change{0, 479}, Change{240, 241}}) {
            SCOPED_TRACE(testing::Message()
                         << size << ", picture rows " << change.first << " to " << change.last);
            Picture after = before;
            const size_t from = size_t(change.first) * PictureWidth;
            const size_t to = size_t(change.last + 1) * PictureWidth;
            std::copy(other.begin() + from, other.begin() + to, after.begin() + from);
            Picture target = stretched(before, size);
            const Picture wholeAfter = stretched(after, size);
            const Picture wholeBefore = target;

            const platform::PictureArea rows =
                desktop::areaReading({0, change.first, PictureWidth, change.last + 1});
            desktop::stretchRows(after.data(), target.data(), size.width, rows.top, heightOf(rows));

            EXPECT_EQ(firstDifference(target, wholeAfter, size), "");
            ASSERT_GT(heightOf(rows), 0);
            EXPECT_EQ(rows.left, 0);
            EXPECT_EQ(rows.right, size.width);
            for (const int32_t y : {rows.top, rows.bottom - 1}) {
                const auto row = [&](const Picture& picture) {
                    return Picture(picture.begin() + ptrdiff_t(y) * size.width,
                                   picture.begin() + ptrdiff_t(y + 1) * size.width);
                };
                EXPECT_NE(row(wholeBefore), row(wholeAfter)) << "desktop row " << y;
            }
        }
    }
}

// A host may stretch a frame in bands of any height into a target wider
// than the desktop; the result is the same, and nothing outside the rows
// asked for and the desktop's width is written.
class Bands : public testing::Test {
  protected:
    static constexpr Size size{1366, 768};
    static constexpr int32_t pitch = 1400;
    static constexpr uint32_t untouched = 0xDEADBEEF;

    void SetUp() override { whole = stretched(picture, size); }

    void stretchBand(int32_t firstRow, int32_t rowCount) {
        desktop::stretchRows(picture.data(), target.data(), pitch, firstRow, rowCount);
    }

    uint32_t targetAt(int32_t x, int32_t y) const { return target[size_t(y) * pitch + x]; }

    Picture picture = noisePicture();
    Picture whole;
    Picture target = Picture(size_t(pitch) * size.height, untouched);
};

TEST_F(Bands, BandsOfAnyHeightMakeTheWholePicture) {
    int32_t row = 0;
    for (int32_t height : {1, 7, 2, 100, 3, 255}) {
        stretchBand(row, height);
        row += height;
    }
    stretchBand(row, size.height);
    int32_t differences = 0;
    for (int32_t y = 0; y < size.height; y++) {
        for (int32_t x = 0; x < size.width; x++) {
            differences += targetAt(x, y) != whole[size_t(y) * size.width + x];
        }
        for (int32_t x = size.width; x < pitch; x++) {
            differences += targetAt(x, y) != untouched;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(Bands, OnlyTheRowsAskedForAreWritten) {
    stretchBand(-5, 10);
    stretchBand(400, 2);
    stretchBand(size.height - 1, 50);
    for (int32_t y = 0; y < size.height; y++) {
        const bool asked = y < 5 || y == 400 || y == 401 || y == size.height - 1;
        EXPECT_EQ(targetAt(0, y) != untouched, asked) << "row " << y;
        EXPECT_EQ(targetAt(size.width, y), untouched) << "row " << y;
        if (asked) {
            EXPECT_EQ(targetAt(size.width - 1, y), whole[size_t(y + 1) * size.width - 1])
                << "row " << y;
        }
    }
}

// A host hands over every frame in the same memory: nothing of the last
// call's picture may show in the next, not even in rows that read the same
// picture rows as the last call ended with.
TEST_F(Bands, ANewFrameInTheSameMemoryIsReadAfresh) {
    const int32_t firstRow = size.height - 2;
    stretchBand(firstRow, 2);
    std::fill(picture.begin(), picture.end(), 0x00123456u);
    stretchBand(firstRow, 2);
    int32_t stale = 0;
    for (int32_t y = firstRow; y < size.height; y++) {
        for (int32_t x = 0; x < size.width; x++) {
            stale += targetAt(x, y) != 0x00123456u;
        }
    }
    EXPECT_EQ(stale, 0);
}

} // namespace
