// Every picture is an uncompressed, bottom-up, 8-bit BMP with a 256-entry
// palette, the size and key colour index the game expects, and no colour that
// a 15- or 16-bit screen would merge with the key.
#include <gtest/gtest.h>

#include "assets/embedded.h"
#include "format_files.h"

namespace {

using namespace formats;

struct PictureFile {
    const char* name;
    int width, height;
    uint32_t fileBytes;
    int keyIndex; // -1: no key colour
    const assets::FileImage* embedded;
};

void PrintTo(const PictureFile& f, std::ostream* os) {
    *os << f.name;
}

class PictureFormat : public testing::TestWithParam<PictureFile> {};

TEST_P(PictureFormat, HeaderHoldsTheGamesValues) {
    const PictureFile& f = GetParam();
    const Bytes b = readAsset(f.name);
    ASSERT_EQ(b.size(), f.fileBytes);
    EXPECT_EQ(tag(b, 0).substr(0, 2), "BM");
    EXPECT_EQ(u32(b, 2), f.fileBytes);
    EXPECT_EQ(u16(b, 6), 0);
    EXPECT_EQ(u16(b, 8), 0);
    EXPECT_EQ(u32(b, 10), 1078u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(int32_t(u32(b, 18)), f.width);
    EXPECT_EQ(int32_t(u32(b, 22)), f.height) << "positive: bottom row first";
    EXPECT_EQ(u16(b, 26), 1);
    EXPECT_EQ(u16(b, 28), 8);
    EXPECT_EQ(u32(b, 30), 0u) << "uncompressed";
    EXPECT_EQ(u32(b, 34), uint32_t(f.width * f.height));
    EXPECT_EQ(u32(b, 46), 256u);
    EXPECT_EQ(u32(b, 50), 256u);
    EXPECT_EQ(f.width % 4, 0) << "rows carry no padding";
    EXPECT_EQ(1078u + uint32_t(f.width * f.height), f.fileBytes);
    for (size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(b[54 + 4 * i + 3], 0) << "palette entry " << i;
    }
}

TEST_P(PictureFormat, KeyColourSitsAtItsIndexAndNothingElseComesNearIt) {
    const PictureFile& f = GetParam();
    const Picture p = readPictureAsset(f.name);
    for (int i = 0; i < 256; ++i) {
        if (i == f.keyIndex) {
            EXPECT_EQ(p.palette[size_t(i)], keyColour);
        } else {
            EXPECT_FALSE(nearKey(p.palette[size_t(i)])) << "palette entry " << i;
        }
    }
    size_t keyed = 0;
    for (const uint8_t index : p.indices) {
        keyed += index == f.keyIndex;
    }
    if (f.keyIndex >= 0) {
        EXPECT_GT(keyed, 0u) << "a keyed picture shows the key somewhere";
    }
}

TEST_P(PictureFormat, EmbeddedImageIsTheCommittedFile) {
    const PictureFile& f = GetParam();
    EXPECT_EQ(bytesOf(f.embedded->data, f.embedded->size), readAsset(f.name));
}

INSTANTIATE_TEST_SUITE_P(
    AllPictures, PictureFormat,
    testing::Values(PictureFile{"sky.bmp", 384, 145, 56758, -1, &assets::skyBmp},
                    PictureFile{"backdrop.bmp", 640, 480, 308278, 11, &assets::backdropBmp},
                    PictureFile{"foreground.bmp", 640, 480, 308278, 2, &assets::foregroundBmp},
                    PictureFile{"gems.bmp", 272, 41, 12230, 7, &assets::gemsBmp},
                    PictureFile{"digits.bmp", 320, 34, 11958, 1, &assets::digitsBmp},
                    PictureFile{"icon.bmp", 32, 32, 2102, 0, &assets::iconBmp}),
    [](const testing::TestParamInfo<PictureFile>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

} // namespace
