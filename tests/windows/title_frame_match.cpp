// Which of the first title frames, as the shell composes them, a picture
// read from the screen shows: the Windows game's picture is held against
// the Linux build's frames, pixel for pixel; a window at a display's scale
// against the frames stretched to its picture area.
//
//   title_frame_match COUNT PICTURE [WIDTH HEIGHT]: PICTURE is 640 x 480
//   pixels, or WIDTH x HEIGHT, three bytes each (red, green, blue). Prints
//   the first of the COUNT frames that equals it and ends with 0, or the
//   closest one and ends with 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/frame_loop.h"
#include "app/start_up.h"
#include "desktop/stretch.h"
#include "draw/back_buffer.h"
#include "tests/windows/screen_picture.h"

namespace {

struct Size {
    int32_t width;
    int32_t height;
};

size_t pixelsDiffering(const std::vector<uint32_t>& frame, const std::vector<uint32_t>& picture) {
    size_t differing = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        differing += (frame[i] & 0xFFFFFF) != picture[i];
    }
    return differing;
}

// The frame as the game shows it in a picture area of that size.
std::vector<uint32_t> shownFrame(Size size) {
    const uint32_t* composed = draw::backBuffer;
    if (size.width == draw::ScreenWidth && size.height == draw::ScreenHeight) {
        return {composed, composed + size_t(size.width) * size_t(size.height)};
    }
    std::vector<uint32_t> stretched(size_t(size.width) * size_t(size.height));
    desktop::stretchPicture(composed, stretched.data(), size.width);
    return stretched;
}

Size sizeAsked(int argc, char** argv) {
    if (argc == 5) {
        return {std::atoi(argv[3]), std::atoi(argv[4])};
    }
    return {argc == 3 ? draw::ScreenWidth : 0, argc == 3 ? draw::ScreenHeight : 0};
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc >= 3 ? std::atoi(argv[1]) : 0;
    const Size size = sizeAsked(argc, argv);
    const std::vector<uint32_t> picture =
        count > 0 && size.width > 0 && size.height > 0
            ? screen_picture::read(argv[2], size_t(size.width) * size_t(size.height))
            : std::vector<uint32_t>{};
    if (picture.empty()) {
        std::fputs("usage: title_frame_match COUNT PICTURE [WIDTH HEIGHT] (640 x 480 unless "
                   "given, RGB)\n",
                   stderr);
        return 2;
    }
    desktop::prepareStretch(size.width, size.height);
    app::startUp();
    size_t fewest = picture.size() + 1;
    int closest = 0;
    for (int frame = 1; frame <= count; ++frame) {
        app::runFrame();
        const size_t differing = pixelsDiffering(shownFrame(size), picture);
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
