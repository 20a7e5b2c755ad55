#include "tools/docs_renderer/png_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace docs {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, int channels,
                               const std::vector<uint8_t>& samples) {
    const size_t rowSize = size_t(width) * channels;
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), samples.begin() + ptrdiff_t(y * rowSize),
                   samples.begin() + ptrdiff_t((y + 1) * rowSize));
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("cannot compress a PNG picture");
    }
    packed.resize(packedSize);

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    const uint8_t colourType = channels == 4 ? 6 : 2; // RGBA or RGB
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});
    return file;
}

void writePng(const std::string& path, const RgbImage& image) {
    std::vector<uint8_t> samples;
    for (const art::Colour8& c : image.pixels) {
        samples.insert(samples.end(), {c.r, c.g, c.b});
    }
    const std::vector<uint8_t> file = encodePng(image.width, image.height, 3, samples);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace docs
