// Decoding BMP file images into plain pixels: every depth the game's
// pictures and icon may come in, both row orders, palettes shorter than the
// depth allows, and images whose sizes do not add up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/bmp_image.h"

namespace {

using draw::rgb;

// What goes into a test image. `values` are palette indices at up to 8 bits
// per pixel and colours above, top row first; a negative height stores the
// rows top-down.
struct ImageLayout {
    uint16_t bits;
    int32_t width, height;
    std::vector<uint32_t> palette;
    std::vector<uint32_t> values;
    uint32_t infoSize = 40;
    uint32_t gap = 0; // bytes between the palette and the pixels
};

void put(std::vector<uint8_t>& out, uint32_t value, int32_t bytes) {
    for (int32_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

int32_t rows(const ImageLayout& layout) {
    return layout.height < 0 ? -layout.height : layout.height;
}

// Packs one row, most significant bits first, padded to four bytes. The
// fourth byte of a 32-bit pixel is junk that must not show.
std::vector<uint8_t> packRow(const ImageLayout& layout, int32_t y) {
    std::vector<uint8_t> row((static_cast<size_t>(layout.width) * layout.bits + 31) / 32 * 4, 0);
    for (int32_t x = 0; x < layout.width; ++x) {
        const uint32_t value = layout.values[static_cast<size_t>(y) * layout.width + x];
        const size_t bit = static_cast<size_t>(x) * layout.bits;
        if (layout.bits <= 8) {
            row[bit / 8] |= static_cast<uint8_t>(value << (8 - layout.bits - bit % 8));
            continue;
        }
        row[bit / 8] = static_cast<uint8_t>(value);
        row[bit / 8 + 1] = static_cast<uint8_t>(value >> 8);
        row[bit / 8 + 2] = static_cast<uint8_t>(value >> 16);
        if (layout.bits == 32) {
            row[bit / 8 + 3] = 0xA5;
        }
    }
    return row;
}

std::vector<uint8_t> imageOf(const ImageLayout& layout) {
    const uint32_t pixelsAt =
        14 + layout.infoSize + 4 * static_cast<uint32_t>(layout.palette.size()) + layout.gap;
    std::vector<uint8_t> out = {'B', 'M'};
    put(out, 0, 4); // the file size is not read
    put(out, 0, 4);
    put(out, pixelsAt, 4);
    put(out, layout.infoSize, 4);
    put(out, static_cast<uint32_t>(layout.width), 4);
    put(out, static_cast<uint32_t>(layout.height), 4);
    put(out, 1, 2);
    put(out, layout.bits, 2);
    put(out, 0, 4); // uncompressed
    put(out, 0, 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, static_cast<uint32_t>(layout.palette.size()), 4);
    put(out, 0, 4);
    out.resize(14 + layout.infoSize, 0);
    for (uint32_t colour : layout.palette) {
        put(out, colour, 3);
        out.push_back(0);
    }
    out.resize(pixelsAt, 0);
    for (int32_t stored = 0; stored < rows(layout); ++stored) {
        const int32_t y = layout.height < 0 ? stored : rows(layout) - 1 - stored;
        const std::vector<uint8_t> row = packRow(layout, y);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Every value different from its neighbours, within the palette.
std::vector<uint32_t> indices(const ImageLayout& layout) {
    std::vector<uint32_t> values;
    const uint32_t colours = static_cast<uint32_t>(layout.palette.size());
    for (int32_t y = 0; y < rows(layout); ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            values.push_back(static_cast<uint32_t>(3 * x + 7 * y) % colours);
        }
    }
    return values;
}

std::vector<uint32_t> coloursFor(const ImageLayout& layout) {
    std::vector<uint32_t> values;
    for (int32_t y = 0; y < rows(layout); ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            values.push_back(
                rgb(static_cast<uint32_t>(10 * x), static_cast<uint32_t>(20 * y), 255));
        }
    }
    return values;
}

std::vector<uint32_t> paletteOf(uint32_t entries) {
    std::vector<uint32_t> palette;
    for (uint32_t i = 0; i < entries; ++i) {
        palette.push_back(rgb(255 - i, i * 7 % 256, 128 ^ i));
    }
    return palette;
}

ImageLayout withValues(ImageLayout layout) {
    layout.values = layout.bits <= 8 ? indices(layout) : coloursFor(layout);
    return layout;
}

std::vector<uint32_t> expectedPixels(const ImageLayout& layout) {
    std::vector<uint32_t> pixels;
    for (uint32_t value : layout.values) {
        pixels.push_back(layout.bits <= 8 ? layout.palette[value] : value);
    }
    return pixels;
}

struct FormatCase {
    const char* what;
    ImageLayout layout;
};

TEST(DecodeBmp, EveryDepthAndRowOrderGivesThePixelsStored) {
    const FormatCase cases[] = {
        {"1 bit, 13 wide: two bytes padded to four", {1, 13, 3, paletteOf(2), {}}},
        {"1 bit, one colour used", {1, 9, 2, paletteOf(1), {}}},
        {"4 bits, odd width", {4, 7, 3, paletteOf(16), {}}},
        {"4 bits, top-down", {4, 5, -4, paletteOf(11), {}}},
        {"8 bits, a palette of 200", {8, 5, 4, paletteOf(200), {}}},
        {"8 bits, top-down", {8, 6, -3, paletteOf(256), {}}},
        {"8 bits, a header of 124 bytes", {8, 4, 2, paletteOf(20), {}, 124}},
        {"8 bits, a gap before the pixels", {8, 4, 2, paletteOf(20), {}, 40, 6}},
        {"24 bits, 5 wide: 15 bytes padded to 16", {24, 5, 3, {}, {}}},
        {"24 bits, top-down", {24, 3, -2, {}, {}}},
        {"32 bits, the fourth byte not used", {32, 3, 2, {}, {}}},
        {"32 bits, top-down", {32, 2, -3, {}, {}}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageLayout layout = withValues(c.layout);
        const std::vector<uint8_t> image = imageOf(layout);
        draw::Picture picture;
        ASSERT_TRUE(draw::decodeBmp(image.data(), image.size(), picture));
        EXPECT_EQ(picture.width, layout.width);
        EXPECT_EQ(picture.height, rows(layout));
        EXPECT_EQ(picture.pixels, expectedPixels(layout));
    }
}

// A colours-used field of 0 stands for the whole palette of the depth.
TEST(DecodeBmp, NoColourCountMeansTheFullPalette) {
    const ImageLayout layout = withValues({4, 8, 2, paletteOf(16), {}});
    std::vector<uint8_t> image = imageOf(layout);
    image[46] = 0;
    draw::Picture picture;
    ASSERT_TRUE(draw::decodeBmp(image.data(), image.size(), picture));
    EXPECT_EQ(picture.pixels, expectedPixels(layout));
}

struct DamageCase {
    const char* what;
    ImageLayout layout;
    void (*damage)(std::vector<uint8_t>&);
};

TEST(DecodeBmp, ImagesThatDoNotAddUpGiveNoPicture) {
    const DamageCase cases[] = {
        {"an index past a palette of 4",
         {8, 4, 2, paletteOf(4), {}},
         [](std::vector<uint8_t>& b) { b[b.size() - 8] = 4; }},
        {"an index past a palette of 3 at 4 bits",
         {4, 8, 1, paletteOf(3), {}},
         [](std::vector<uint8_t>& b) { b[b.size() - 4] = 0x0F; }},
        {"an index past a palette of 1 at 1 bit",
         {1, 8, 1, paletteOf(1), {}},
         [](std::vector<uint8_t>& b) { b[b.size() - 4] = 0x01; }},
        {"three colours at 1 bit",
         {1, 8, 1, paletteOf(2), {}},
         [](std::vector<uint8_t>& b) { b[46] = 3; }},
        {"a 24-bit image without its last row's padding",
         {24, 5, 3, {}, {}},
         [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a 32-bit image one byte short",
         {32, 3, 2, {}, {}},
         [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a top-down image one row short",
         {8, 4, -3, paletteOf(8), {}},
         [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
        {"16 bits per pixel", {24, 4, 2, {}, {}}, [](std::vector<uint8_t>& b) { b[28] = 16; }},
        {"a header of 124 bytes cut short",
         {8, 4, 2, paletteOf(20), {}, 124},
         [](std::vector<uint8_t>& b) { b.resize(100); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> image = imageOf(withValues(c.layout));
        draw::Picture picture;
        ASSERT_TRUE(draw::decodeBmp(image.data(), image.size(), picture)) << "whole before";
        c.damage(image);
        EXPECT_FALSE(draw::decodeBmp(image.data(), image.size(), picture));
        EXPECT_EQ(picture.width, 0) << "the picture is left empty";
        EXPECT_EQ(picture.height, 0);
        EXPECT_TRUE(picture.pixels.empty());
    }
}

TEST(DecodeBmp, NoImageAtAllGivesNoPicture) {
    draw::Picture picture;
    EXPECT_FALSE(draw::decodeBmp(nullptr, 0, picture));
    const std::vector<uint8_t> image = imageOf(withValues({8, 4, 2, paletteOf(4), {}}));
    EXPECT_FALSE(draw::decodeBmp(image.data(), 53, picture)) << "headers cut short";
    EXPECT_FALSE(draw::decodeBmp(nullptr, image.size(), picture));
}

} // namespace
