// The first frames of the title as the desktop build composes them: the
// shell started on the recording platform, its frames run one by one and
// each composed picture written out. The page's test compares its canvas
// with these, pixel for pixel.
//
//   title_frames COUNT FILE: COUNT pictures of 640 x 480 pixels, 0x00RRGGBB,
//   four bytes each, least significant first.
#include <cstdio>
#include <cstdlib>

#include "app/frame_loop.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: title_frames COUNT FILE\n", stderr);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || count <= 0) {
        std::fprintf(stderr, "cannot write %d frames to %s\n", count, argv[2]);
        return 1;
    }
    app::startUp();
    for (int frame = 0; frame < count; ++frame) {
        app::runFrame();
        std::fwrite(draw::backBuffer, sizeof draw::backBuffer, 1, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
