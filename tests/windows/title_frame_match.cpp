// Which of the first title frames, as the shell composes them, a picture
// read from the screen shows: the Windows game's picture is held against
// the Linux build's frames, pixel for pixel.
//
//   title_frame_match COUNT PICTURE: PICTURE is 640 x 480 pixels, three
//   bytes each (red, green, blue). Prints the first of the COUNT frames
//   that equals it and ends with 0, or the closest one and ends with 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/frame_loop.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"

namespace {

constexpr size_t PixelCount = sizeof draw::backBuffer / sizeof draw::backBuffer[0];

bool readPicture(const char* path, std::vector<uint32_t>& picture) {
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return false;
    }
    std::vector<uint8_t> bytes(PixelCount * 3 + 1);
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    if (read != PixelCount * 3) {
        return false;
    }
    for (size_t i = 0; i < PixelCount; ++i) {
        picture[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    }
    return true;
}

size_t pixelsDiffering(const std::vector<uint32_t>& picture) {
    size_t differing = 0;
    for (size_t i = 0; i < PixelCount; ++i) {
        differing += (draw::backBuffer[i] & 0xFFFFFF) != picture[i];
    }
    return differing;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<uint32_t> picture(PixelCount);
    const int count = argc == 3 ? std::atoi(argv[1]) : 0;
    if (count <= 0 || !readPicture(argv[2], picture)) {
        std::fputs("usage: title_frame_match COUNT PICTURE (640 x 480, RGB)\n", stderr);
        return 2;
    }
    app::startUp();
    size_t fewest = PixelCount + 1;
    int closest = 0;
    for (int frame = 1; frame <= count; ++frame) {
        app::runFrame();
        const size_t differing = pixelsDiffering(picture);
        if (differing == 0) {
            std::printf("frame %d\n", frame);
            return 0;
        }
        if (differing < fewest) {
            fewest = differing;
            closest = frame;
        }
    }
    std::printf("no frame equals the picture; closest: frame %d, %zu pixels differ\n", closest, fewest);
    return 1;
}
