// The desktop icons: PNG files with an alpha channel at the four sizes of
// the icon theme and the two of a web app's manifest, each drawn at its own
// size rather than enlarged; and the maskable icon of the installed page.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

#include "format_files.h"

namespace {

using namespace formats;

uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

struct Rgba {
    uint8_t r, g, b, a;
};

struct Icon {
    int width = 0, height = 0;
    std::vector<Rgba> pixels; // top row first
    Rgba at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Reads an 8-bit RGBA PNG whose rows are all stored unfiltered, as the
// generator writes them, checking every chunk's CRC on the way.
Icon readIcon(const Bytes& file) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
    Icon icon;
    Bytes packed;
    std::vector<std::string> order;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t size = be32(file, at);
        const std::string type = tag(file, at + 4);
        EXPECT_EQ(crc32(0, &file[at + 4], uInt(size + 4)), be32(file, at + 8 + size)) << type;
        order.push_back(type);
        if (type == "IHDR") {
            icon.width = int(be32(file, at + 8));
            icon.height = int(be32(file, at + 12));
            EXPECT_EQ(file[at + 16], 8) << "bits per sample";
            EXPECT_EQ(file[at + 17], 6) << "RGBA";
            EXPECT_EQ(file[at + 20], 0) << "not interlaced";
        } else if (type == "IDAT") {
            packed.insert(packed.end(), file.begin() + ptrdiff_t(at + 8),
                          file.begin() + ptrdiff_t(at + 8 + size));
        }
        at += 12 + size;
    }
    EXPECT_EQ(order.front(), "IHDR");
    EXPECT_EQ(order.back(), "IEND");
    const size_t rowSize = 1 + size_t(icon.width) * 4;
    Bytes raw(rowSize * icon.height);
    uLongf rawSize = uLongf(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())), Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    for (int y = 0; y < icon.height; ++y) {
        EXPECT_EQ(raw[y * rowSize], 0) << "row " << y << " unfiltered";
        for (int x = 0; x < icon.width; ++x) {
            const uint8_t* p = &raw[y * rowSize + 1 + size_t(x) * 4];
            icon.pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    return icon;
}

class ThemeIcon : public testing::TestWithParam<int> {
  protected:
    const int size = GetParam();
    const Icon icon = readIcon(readAsset("icon-" + std::to_string(size) + ".png"));
};

TEST_P(ThemeIcon, IsARubyOnATransparentGround) {
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{
             {{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}}) {
        EXPECT_EQ(icon.at(x, y).a, 0) << "corner " << x << ", " << y;
    }
    const Rgba middle = icon.at(size / 2, size / 2);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, middle.g + 80) << "red";
    EXPECT_GT(middle.r, middle.b + 60) << "red";
    int opaque = 0;
    for (const Rgba& p : icon.pixels) {
        opaque += p.a == 255;
    }
    EXPECT_GT(opaque, size * size / 2) << "the gem fills most of the icon";
}

// Drawn at its size, an edge fades out over a pixel or two, whatever the
// size; an enlarged smaller icon would show steps or a fade as wide as the
// enlargement.
TEST_P(ThemeIcon, EdgesAreSmoothAndOnePixelWide) {
    const int y = size / 2;
    int partial = 0;
    for (int x = 0; x < size; ++x) {
        partial += icon.at(x, y).a != 0 && icon.at(x, y).a != 255;
    }
    EXPECT_LE(partial, 4) << "a fade of at most two pixels at each vertical side";

    // The sloped top edge: every column has at most two pixels between
    // transparent and opaque, and many have one.
    int steppedColumns = 0;
    for (int x = size / 4; x < size - size / 8; ++x) {
        int fading = 0;
        for (int row = 0; row < size / 2 && icon.at(x, row).a != 255; ++row) {
            fading += icon.at(x, row).a != 0;
        }
        EXPECT_LE(fading, 2) << "column " << x;
        steppedColumns += fading >= 1;
    }
    EXPECT_GT(steppedColumns, size / 4);
}

class LargerThemeIcon : public ThemeIcon {};

TEST_P(LargerThemeIcon, IsNotTheSmallestIconEnlarged) {
    const int factor = size / 32;
    // Blocks of factor x factor pixels that an enlargement would fill with one
    // colour.
    int mixedBlocks = 0;
    for (int by = 0; by < 32; ++by) {
        for (int bx = 0; bx < 32; ++bx) {
            const Rgba first = icon.at(bx * factor, by * factor);
            bool mixed = false;
            for (int y = by * factor; y < (by + 1) * factor && !mixed; ++y) {
                for (int x = bx * factor; x < (bx + 1) * factor && !mixed; ++x) {
                    const Rgba p = icon.at(x, y);
                    mixed = p.r != first.r || p.g != first.g || p.b != first.b || p.a != first.a;
                }
            }
            mixedBlocks += mixed;
        }
    }
    EXPECT_GT(mixedBlocks, 32 * 4) << "edges and facets cross the blocks";
}

std::string sizeName(const testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "px";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIcon, testing::Values(32, 64, 128, 256, 192, 512), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, LargerThemeIcon, testing::Values(64, 128, 256, 192, 512), sizeName);

// A home screen may cut the maskable icon to a circle of 80 % of its width:
// all of the gem lies inside it, on an opaque ground of the page's colour.
TEST(MaskableIcon, KeepsTheGemInsideTheSafeCircleOnAnOpaqueGround) {
    const Icon icon = readIcon(readAsset("icon-maskable-512.png"));
    ASSERT_EQ(icon.width, 512);
    ASSERT_EQ(icon.height, 512);
    const auto isGround = [](Rgba p) { return p.r == 0x2b && p.g == 0x2d && p.b == 0x30; };
    int gem = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const Rgba p = icon.at(x, y);
            ASSERT_EQ(p.a, 255) << x << ", " << y;
            const double dx = x + 0.5 - 256.0, dy = y + 0.5 - 256.0;
            if (dx * dx + dy * dy > 0.4 * 512 * 0.4 * 512) {
                ASSERT_TRUE(isGround(p)) << "outside the safe circle at " << x << ", " << y;
            }
            gem += !isGround(p);
        }
    }
    const Rgba middle = icon.at(256, 256);
    EXPECT_GT(middle.r, middle.g + 80) << "the ruby in the middle";
    EXPECT_GT(gem, 512 * 512 / 6) << "the gem is a good part of the icon";
}

} // namespace
