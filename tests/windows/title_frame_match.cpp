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
#include "tests/windows/screen_picture.h"

namespace {

constexpr size_t PixelCount = sizeof draw::backBuffer / sizeof draw::backBuffer[0];

size_t pixelsDiffering(const std::vector<uint32_t>& picture) {
    size_t differing = 0;
    for (size_t i = 0; i < PixelCount; ++i) {
        differing += (draw::backBuffer[i] & 0xFFFFFF) != picture[i];
    }
    return differing;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[1]) : 0;
    const std::vector<uint32_t> picture =
        argc == 3 ? screen_picture::read(argv[2]) : std::vector<uint32_t>{};
    if (count <= 0 || picture.empty()) {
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
    std::printf("no frame equals the picture; closest: frame %d, %zu pixels differ\n", closest,
                fewest);
    return 1;
}
