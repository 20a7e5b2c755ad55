// The bytes a frame costs over a seeded play of 20,000 frames: the bytes of
// the picture the composition draws again (its changed areas), the bytes
// the staging compares with the picture on the screen, and the bytes it
// hands to the display, as the windowed desktop at the picture's own size
// stages them: inside each changed area, the rows that differ from the
// picture shown are put on, and the band from the first to the last of
// them goes to the display. The bench stands in for the platform's
// staging, so that it counts what the staging is given. Prints the median,
// the 90th percentile and the worst frame of each.
//
//   frame_bytes_bench [FRAMES] [SEED]      (default: 20000 1)
//
// Target: the median frame touches at most 5 % of the picture; a frame in
// which the sky steps on a pixel may touch more.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/random.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "tests/support/rules_start_state.h"
#include "tests/support/seeded_player.h"

namespace {

constexpr int64_t RowBytes = int64_t{draw::ScreenWidth} * 4;
constexpr int64_t PictureBytes = RowBytes * draw::ScreenHeight;

struct FrameBytes {
    std::vector<int64_t> drawn, compared, presented;
};

std::vector<uint32_t> shown(size_t(draw::ScreenWidth) * draw::ScreenHeight);
FrameBytes bytes;

// Rows of the area compared with the ones shown; those that differ are put
// on, and the band from the first to the last goes to the display.
void stageArea(const uint32_t* picture, const platform::PictureArea& area, int64_t& compared,
               int64_t& presented) {
    const size_t rowBytes = size_t(widthOf(area)) * 4;
    int32_t first = area.bottom, last = -1;
    for (int32_t row = area.top; row < area.bottom; row++) {
        const size_t at = size_t(row) * draw::ScreenWidth + size_t(area.left);
        compared += int64_t(rowBytes);
        if (std::memcmp(shown.data() + at, picture + at, rowBytes) != 0) {
            std::memcpy(shown.data() + at, picture + at, rowBytes);
            first = std::min(first, row);
            last = row;
        }
    }
    if (last >= first) {
        presented += int64_t(last - first + 1) * int64_t(rowBytes);
    }
}

} // namespace

namespace platform {

void stageScreen(const uint32_t* picture, const PictureChanges& changes) {
    int64_t drawn = 0, compared = 0, presented = 0;
    forEachChangedArea(changes, [&](const PictureArea& area) {
        drawn += int64_t(widthOf(area)) * heightOf(area) * 4;
        stageArea(picture, area, compared, presented);
    });
    bytes.drawn.push_back(drawn);
    bytes.compared.push_back(compared);
    bytes.presented.push_back(presented);
}

} // namespace platform

namespace {

int64_t at(std::vector<int64_t> values, double share) {
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[i];
}

void print(const char* what, const std::vector<int64_t>& values) {
    const int64_t median = at(values, 0.5), p90 = at(values, 0.9), worst = at(values, 1.0);
    std::printf("%-10s median %8lld (%5.2f %%)  p90 %8lld (%5.2f %%)  worst %8lld (%6.2f %%)\n",
                what, static_cast<long long>(median), 100.0 * double(median) / PictureBytes,
                static_cast<long long>(p90), 100.0 * double(p90) / PictureBytes,
                static_cast<long long>(worst), 100.0 * double(worst) / PictureBytes);
}

} // namespace

int main(int argc, char** argv) {
    const int32_t frames = argc > 1 ? std::atoi(argv[1]) : 20000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::atoi(argv[2])) : 1;
    test_support::restoreRulesStartState();
    ::state.composition = present::Composition{};
    game::seedRandom(seed);
    test_support::seatPlayer(seed);
    present::fillRotationOffsetTable();
    draw::openScreen();
    present::loadSceneSprites();
    present::loadDigitSprites();
    for (int32_t frame = 0; frame < frames; frame++) {
        test_support::playFrame();
        present::stageFrame();
    }
    std::printf("%d frames of seeded play (seed %u), picture %lld bytes\n", frames, seed,
                static_cast<long long>(PictureBytes));
    print("drawn", bytes.drawn);
    print("compared", bytes.compared);
    print("presented", bytes.presented);
    return 0;
}
