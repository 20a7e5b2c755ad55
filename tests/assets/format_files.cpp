#include "format_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace formats {

Bytes readAsset(const std::string& name) {
    const std::string path = std::string(GLINTFALL_ASSET_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes bytesOf(const uint8_t* data, size_t size) {
    return Bytes(data, data + size);
}

uint16_t u16(const Bytes& b, size_t at) {
    return uint16_t(b.at(at) | b.at(at + 1) << 8);
}
uint32_t u32(const Bytes& b, size_t at) {
    return u16(b, at) | uint32_t(u16(b, at + 2)) << 16;
}
std::string tag(const Bytes& b, size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at + 4));
}

Picture readPicture(const Bytes& file) {
    Picture p;
    p.width = int(u32(file, 18));
    p.height = int(u32(file, 22));
    for (size_t i = 0; i < 256; ++i) {
        p.palette[i] = {file.at(54 + 4 * i + 2), file.at(54 + 4 * i + 1), file.at(54 + 4 * i)};
    }
    const size_t offset = u32(file, 10);
    p.indices.resize(size_t(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            p.indices[size_t(y) * p.width + x] =
                file.at(offset + size_t(p.height - 1 - y) * p.width + x);
        }
    }
    return p;
}

Picture readPictureAsset(const std::string& name) {
    return readPicture(readAsset(name));
}

std::vector<Chunk> riffChunks(const Bytes& file) {
    std::vector<Chunk> chunks;
    size_t at = 12;
    while (at + 8 <= file.size()) {
        const Chunk chunk{tag(file, at), at, u32(file, at + 4)};
        chunks.push_back(chunk);
        at += 8 + chunk.size + (chunk.size & 1);
    }
    return chunks;
}

} // namespace formats
