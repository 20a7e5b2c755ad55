#include "tests/support/file_images.h"

#include "draw/little_endian.h"

#include <cstddef>

namespace file_images {

namespace {

// The file header and the 40-byte information header of an uncompressed
// bottom-up BMP whose pixel rows follow a palette of paletteSize entries.
void putBmpHeaders(std::vector<uint8_t>& out, int32_t width, int32_t height, uint32_t bitsPerPixel,
                   uint32_t paletteSize, uint32_t imageSize) {
    const uint32_t pixelsAt = 54 + 4 * paletteSize;
    out.push_back('B');
    out.push_back('M');
    putLittleEndian32(out, pixelsAt + imageSize);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, pixelsAt);
    putLittleEndian32(out, 40);
    putLittleEndian32(out, static_cast<uint32_t>(width));
    putLittleEndian32(out, static_cast<uint32_t>(height));
    putLittleEndian16(out, 1);
    putLittleEndian16(out, bitsPerPixel);
    putLittleEndian32(out, 0);
    putLittleEndian32(out, imageSize);
    putLittleEndian32(out, 2835);
    putLittleEndian32(out, 2835);
    putLittleEndian32(out, paletteSize);
    putLittleEndian32(out, paletteSize);
}

void putBgr(std::vector<uint8_t>& out, uint32_t colour) {
    out.push_back(static_cast<uint8_t>(colour));
    out.push_back(static_cast<uint8_t>(colour >> 8));
    out.push_back(static_cast<uint8_t>(colour >> 16));
}

} // namespace

std::vector<uint8_t> makeBmp(int32_t width, int32_t height, const std::vector<uint32_t>& palette,
                             const std::vector<uint8_t>& pixels) {
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) / 4 * 4;
    std::vector<uint8_t> out;
    putBmpHeaders(out, width, height, 8, 256, stride * static_cast<uint32_t>(height));
    for (int32_t i = 0; i < 256; ++i) {
        putBgr(out, i < static_cast<int32_t>(palette.size()) ? palette[i] : 0);
        out.push_back(0);
    }
    for (int32_t row = height - 1; row >= 0; --row) {
        const uint8_t* first = pixels.data() + static_cast<size_t>(row) * width;
        out.insert(out.end(), first, first + width);
        out.resize(out.size() + (stride - width), 0);
    }
    return out;
}

std::vector<uint8_t> makeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out;
    putBmpHeaders(out, width, height, 24, 0, stride * static_cast<uint32_t>(height));
    for (int32_t row = height - 1; row >= 0; --row) {
        const size_t rowStart = out.size();
        for (int32_t x = 0; x < width; ++x) {
            putBgr(out, pixels[static_cast<size_t>(row) * width + x]);
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}

std::vector<uint8_t> makeWav(int32_t sampleRate, const std::vector<uint8_t>& samples,
                             const std::vector<ExtraChunk>& before) {
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    putLittleEndian32(out, 0);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian32(out, 16);
    putLittleEndian16(out, 1);
    putLittleEndian16(out, 1);
    putLittleEndian32(out, static_cast<uint32_t>(sampleRate));
    putLittleEndian32(out, static_cast<uint32_t>(sampleRate));
    putLittleEndian16(out, 1);
    putLittleEndian16(out, 8);
    auto chunk = [&out](const char* tag, const std::vector<uint8_t>& body) {
        putTag(out, tag);
        putLittleEndian32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() % 2 != 0) {
            out.push_back(0);
        }
    };
    for (const ExtraChunk& extra : before) {
        const char tag[5] = {extra.tag[0], extra.tag[1], extra.tag[2], extra.tag[3], 0};
        chunk(tag, extra.body);
    }
    chunk("data", samples);
    std::vector<uint8_t> info = {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T',
                                 4,   0,   0,   0,   't', 'e', 's', 't'};
    chunk("LIST", info);
    const auto riffSize = static_cast<uint32_t>(out.size() - 8);
    for (size_t i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    }
    return out;
}

} // namespace file_images
