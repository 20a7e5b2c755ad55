// The picture stretched over the whole desktop, once a frame: the time a
// full-desktop frame spends on it, at two common desktop sizes, and a
// windowed frame at 1.25, 1.5 and 2 times the picture. Aim: well under 2 ms
// at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "desktop/stretch.h"

namespace {

// Every pixel different from its neighbours, as in the busiest frames.
std::vector<uint32_t> busyPicture() {
    std::vector<uint32_t> picture(size_t(desktop::PictureWidth) * desktop::PictureHeight);
    uint32_t state = 12345;
    for (uint32_t& pixel : picture) {
        state = state * 1664525u + 1013904223u;
        pixel = state >> 8;
    }
    return picture;
}

void BM_StretchWholeFrame(benchmark::State& state) {
    const int32_t width = int32_t(state.range(0));
    const int32_t height = int32_t(state.range(1));
    const std::vector<uint32_t> picture = busyPicture();
    std::vector<uint32_t> target(size_t(width) * height);
    desktop::prepareStretch(width, height);
    for (auto _ : state) {
        desktop::stretchPicture(picture.data(), target.data(), width);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchWholeFrame)
    ->Args({1280, 1024})
    ->Args({1920, 1080})
    ->Args({800, 600})
    ->Args({960, 720})
    ->Args({1280, 960})
    ->Unit(benchmark::kMillisecond);

// The same frame in eight bands, as a host spreads it over its wait.
void BM_StretchInEightBands(benchmark::State& state) {
    const int32_t width = int32_t(state.range(0));
    const int32_t height = int32_t(state.range(1));
    const std::vector<uint32_t> picture = busyPicture();
    std::vector<uint32_t> target(size_t(width) * height);
    desktop::prepareStretch(width, height);
    const int32_t band = (height + 7) / 8;
    for (auto _ : state) {
        for (int32_t row = 0; row < height; row += band) {
            desktop::stretchRows(picture.data(), target.data(), width, row, band);
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchInEightBands)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace
