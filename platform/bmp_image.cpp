#include "platform/bmp_image.h"

#include "platform/little_endian.h"

namespace platform {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40; // the smallest header with a compression field
constexpr int64_t LargestSide = 8192;

bool supportedDepth(uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

} // namespace

bool bmpImageIsWhole(const uint8_t* image, size_t size) {
    // SDL reads the image through a stream whose size is an int.
    if (image == nullptr || size < FileHeaderSize + InfoHeaderSize || size > INT32_MAX) {
        return false;
    }
    if (image[0] != 'B' || image[1] != 'M') {
        return false;
    }
    uint64_t pixelOffset = littleEndian32(image + 10);
    uint64_t infoSize = littleEndian32(image + 14);
    int64_t width = static_cast<int32_t>(littleEndian32(image + 18));
    int64_t height = static_cast<int32_t>(littleEndian32(image + 22));
    uint16_t planes = littleEndian16(image + 26);
    uint16_t bits = littleEndian16(image + 28);
    uint32_t compression = littleEndian32(image + 30);
    uint64_t coloursUsed = littleEndian32(image + 46);

    if (infoSize < InfoHeaderSize || infoSize > size || planes != 1 || compression != 0 ||
        !supportedDepth(bits)) {
        return false;
    }
    if (width < 1 || width > LargestSide || height == 0 || height < -LargestSide ||
        height > LargestSide) {
        return false;
    }
    if (bits <= 8 && coloursUsed > (uint64_t{1} << bits)) {
        return false;
    }
    uint64_t paletteEntries = coloursUsed;
    if (paletteEntries == 0 && bits <= 8) {
        paletteEntries = uint64_t{1} << bits; // 0 stands for the full palette
    }
    uint64_t paletteEnd = FileHeaderSize + infoSize + 4 * paletteEntries;
    uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    return pixelOffset >= paletteEnd && pixelOffset + rowBytes * rows <= size;
}

} // namespace platform
