#include "tests/windows/screen_picture.h"

#include <cstdio>

#include "draw/back_buffer.h"

namespace screen_picture {

std::vector<uint32_t> read(const char* path) {
    return read(path, size_t(draw::ScreenWidth) * draw::ScreenHeight);
}

std::vector<uint32_t> read(const char* path, size_t pixelCount) {
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return {};
    }
    // One byte more than a picture, to tell a longer file from a whole one.
    std::vector<uint8_t> bytes(pixelCount * 3 + 1);
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    if (read != pixelCount * 3) {
        return {};
    }
    std::vector<uint32_t> picture(pixelCount);
    for (size_t i = 0; i < pixelCount; ++i) {
        picture[i] = draw::rgb(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
    }
    return picture;
}

} // namespace screen_picture
