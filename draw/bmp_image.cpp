#include "draw/bmp_image.h"

#include <array>

#include "draw/back_buffer.h"
#include "draw/little_endian.h"

namespace draw {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40; // the smallest header with a compression field
constexpr int64_t LargestSide = 8192;

// The header fields that say where the pixels lie and how they are stored.
struct BmpLayout {
    uint64_t pixelOffset, infoSize, coloursUsed;
    int64_t width, height;
    uint16_t planes, bits;
    uint32_t compression;
};

BmpLayout readLayout(const uint8_t* image) {
    return BmpLayout{littleEndian32(image + 10),
                     littleEndian32(image + 14),
                     littleEndian32(image + 46),
                     static_cast<int32_t>(littleEndian32(image + 18)),
                     static_cast<int32_t>(littleEndian32(image + 22)),
                     littleEndian16(image + 26),
                     littleEndian16(image + 28),
                     littleEndian32(image + 30)};
}

bool supportedDepth(uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// A coloursUsed of 0 stands for the full palette of the depth.
uint64_t paletteEntries(const BmpLayout& bmp) {
    if (bmp.coloursUsed == 0 && bmp.bits <= 8) {
        return uint64_t{1} << bmp.bits;
    }
    return bmp.coloursUsed;
}

uint64_t rowBytes(const BmpLayout& bmp) {
    return (static_cast<uint64_t>(bmp.width) * bmp.bits + 31) / 32 * 4;
}

uint64_t rowCount(const BmpLayout& bmp) {
    return static_cast<uint64_t>(bmp.height < 0 ? -bmp.height : bmp.height);
}

// Every size is checked against the image before any of them is used, in
// 64-bit arithmetic that no 32-bit field can overflow.
bool layoutIsWhole(const BmpLayout& bmp, size_t size) {
    if (bmp.infoSize < InfoHeaderSize || bmp.infoSize > size || bmp.planes != 1 ||
        bmp.compression != 0 || !supportedDepth(bmp.bits)) {
        return false;
    }
    if (bmp.width < 1 || bmp.width > LargestSide || bmp.height == 0 || bmp.height < -LargestSide ||
        bmp.height > LargestSide) {
        return false;
    }
    if (bmp.bits <= 8 && bmp.coloursUsed > (uint64_t{1} << bmp.bits)) {
        return false;
    }
    const uint64_t paletteEnd = FileHeaderSize + bmp.infoSize + 4 * paletteEntries(bmp);
    return bmp.pixelOffset >= paletteEnd && bmp.pixelOffset + rowBytes(bmp) * rowCount(bmp) <= size;
}

using Palette = std::array<uint32_t, 256>;

// Entries are stored blue, green, red, unused.
Palette readPalette(const uint8_t* image, const BmpLayout& bmp) {
    Palette palette{};
    const uint8_t* entry = image + FileHeaderSize + bmp.infoSize;
    const uint64_t entries = bmp.bits <= 8 ? paletteEntries(bmp) : 0;
    for (uint64_t i = 0; i < entries; ++i, entry += 4) {
        palette[i] = rgb(entry[2], entry[1], entry[0]);
    }
    return palette;
}

// Indices of 1 and 4 bits are packed from the most significant bit on.
bool decodeIndexedRow(const uint8_t* row, const BmpLayout& bmp, const Palette& palette,
                      uint32_t* out) {
    const uint32_t bits = bmp.bits;
    const uint32_t mask = (1u << bits) - 1;
    const uint64_t entries = paletteEntries(bmp);
    for (int64_t x = 0; x < bmp.width; ++x) {
        const uint64_t bit = static_cast<uint64_t>(x) * bits;
        const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & mask;
        if (index >= entries) {
            return false;
        }
        out[x] = palette[index];
    }
    return true;
}

// Blue, green, red and, at 32 bits, a fourth byte that is not used.
void decodeTrueColourRow(const uint8_t* row, const BmpLayout& bmp, uint32_t* out) {
    const uint32_t step = bmp.bits / 8;
    for (int64_t x = 0; x < bmp.width; ++x, row += step) {
        out[x] = rgb(row[2], row[1], row[0]);
    }
}

bool decodePixels(const uint8_t* image, const BmpLayout& bmp, Picture& out) {
    const Palette palette = readPalette(image, bmp);
    const uint64_t stride = rowBytes(bmp);
    const bool bottomUp = bmp.height > 0;
    for (int32_t stored = 0; stored < out.height; ++stored) {
        const uint8_t* row = image + bmp.pixelOffset + stride * static_cast<uint64_t>(stored);
        const int32_t y = bottomUp ? out.height - 1 - stored : stored;
        uint32_t* pixels = out.pixels.data() + static_cast<size_t>(y) * out.width;
        if (bmp.bits > 8) {
            decodeTrueColourRow(row, bmp, pixels);
        } else if (!decodeIndexedRow(row, bmp, palette, pixels)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool bmpImageIsWhole(const uint8_t* image, size_t size) {
    if (image == nullptr || size < FileHeaderSize + InfoHeaderSize) {
        return false;
    }
    if (image[0] != 'B' || image[1] != 'M') {
        return false;
    }
    return layoutIsWhole(readLayout(image), size);
}

bool decodeBmp(const uint8_t* image, size_t size, Picture& out) {
    out = Picture{};
    if (!bmpImageIsWhole(image, size)) {
        return false;
    }
    const BmpLayout bmp = readLayout(image);
    out.width = static_cast<int32_t>(bmp.width);
    out.height = static_cast<int32_t>(rowCount(bmp));
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    if (!decodePixels(image, bmp, out)) {
        out = Picture{};
        return false;
    }
    return true;
}

} // namespace draw
