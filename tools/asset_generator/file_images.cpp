#include "tools/asset_generator/file_images.h"

#include <stdexcept>

#include "draw/little_endian.h"

namespace art {

namespace {

uint32_t get32(const Bytes& in, size_t at) {
    return littleEndian32(in.data() + at);
}

constexpr uint32_t pixelOffset = 14 + 40 + 1024;
constexpr uint32_t pixelsPerMetre = 2835; // 72 dots per inch

} // namespace

Bytes encodeBmp(const IndexedPicture& picture) {
    if (picture.width % 4 != 0) {
        throw std::logic_error("picture widths are multiples of 4, so rows need no padding");
    }
    const uint32_t imageSize = uint32_t(picture.width * picture.height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    putLittleEndian32(out, pixelOffset + imageSize);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, pixelOffset);
    putLittleEndian32(out, 40);
    putLittleEndian32(out, uint32_t(picture.width));
    putLittleEndian32(out, uint32_t(picture.height));
    putLittleEndian16(out, 1);
    putLittleEndian16(out, 8);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, imageSize);
    putLittleEndian32(out, pixelsPerMetre);
    putLittleEndian32(out, pixelsPerMetre);
    putLittleEndian32(out, 256);
    putLittleEndian32(out, 256);
    for (const Colour8 c : picture.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const auto row = picture.indices.begin() + long(y) * picture.width;
        out.insert(out.end(), row, row + picture.width);
    }
    return out;
}

IndexedPicture decodeBmp(const Bytes& file) {
    if (file.size() < pixelOffset || file[0] != 'B' || file[1] != 'M' ||
        get32(file, 10) != pixelOffset || file[28] != 8 || get32(file, 30) != 0) {
        throw std::runtime_error("not an 8-bit uncompressed BMP of the game's layout");
    }
    IndexedPicture picture;
    picture.width = int(get32(file, 18));
    picture.height = int(get32(file, 22));
    if (picture.width <= 0 || picture.height <= 0 || picture.width % 4 != 0 ||
        file.size() < pixelOffset + size_t(picture.width) * size_t(picture.height)) {
        throw std::runtime_error("BMP size does not match its header");
    }
    for (size_t i = 0; i < 256; ++i) {
        const size_t at = 54 + 4 * i;
        picture.palette[i] = {file[at + 2], file[at + 1], file[at]};
    }
    picture.indices.resize(size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const size_t from = pixelOffset + size_t(picture.height - 1 - y) * picture.width;
        std::copy(file.begin() + long(from), file.begin() + long(from + picture.width),
                  picture.indices.begin() + long(y) * picture.width);
    }
    return picture;
}

Bytes encodeWav(int sampleRate, const std::vector<uint8_t>& samples) {
    static const std::string text = "Glintfall sound effect, synthesised";
    constexpr uint32_t listSize = 66;
    constexpr uint32_t tagSize = listSize - 4 - 8;
    if (text.size() >= tagSize) {
        throw std::logic_error("the text tag must fit the LIST chunk");
    }
    const uint32_t dataSize = uint32_t(samples.size());
    const uint32_t padded = dataSize + (dataSize & 1);
    Bytes out;
    putTag(out, "RIFF");
    putLittleEndian32(out, 4 + (8 + 16) + (8 + padded) + (8 + listSize));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian32(out, 16);
    putLittleEndian16(out, 1);
    putLittleEndian16(out, 1);
    putLittleEndian32(out, uint32_t(sampleRate));
    putLittleEndian32(out, uint32_t(sampleRate));
    putLittleEndian16(out, 1);
    putLittleEndian16(out, 8);
    putTag(out, "data");
    putLittleEndian32(out, dataSize);
    out.insert(out.end(), samples.begin(), samples.end());
    if (dataSize & 1) {
        out.push_back(0);
    }
    putTag(out, "LIST");
    putLittleEndian32(out, listSize);
    putTag(out, "INFO");
    putTag(out, "ICMT");
    putLittleEndian32(out, tagSize);
    Bytes tag(tagSize, 0);
    std::copy(text.begin(), text.end(), tag.begin());
    out.insert(out.end(), tag.begin(), tag.end());
    return out;
}

} // namespace art
