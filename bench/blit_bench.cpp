// The heaviest draw load of one frame with the game's own pictures and
// nothing but the sprite operations: the sky twice, the two full-screen keyed
// pictures, a full well of 144 gems, the preview and the block, 32 digits,
// 144 particles and the four markers.
//
// The same load is drawn by the game's own drawing and by SDL's run-length
// keyed blit onto a 640 x 480 XRGB8888 surface, both from the same decoded
// pixels, in turns within one run, so that both meet the same machine load.
// own_over_sdl is the ratio of their times: the game's drawing has to be at
// least as fast, 1.0 or below. The parts show where the time goes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <unordered_map>

#include "assets/embedded.h"
#include "draw/back_buffer.h"
#include "draw/bmp_image.h"
#include "draw/sprites.h"
#include "present/catalogue.h"

namespace {

struct OwnDrawing {
    static void clear(uint32_t colour) { draw::clearScreen(colour); }
    static void opaque(int32_t number, int32_t x, int32_t y) { draw::drawSprite(number, x, y); }
    static void keyed(int32_t number, int32_t x, int32_t y) { draw::drawSpriteKeyed(number, x, y); }
};

// SDL's sprites are looked up by number as the game's are.
namespace sdl {

SDL_Surface* screen = nullptr;
std::unordered_map<int32_t, SDL_Surface*> sprites;

SDL_Surface* surfaceOf(const draw::Picture& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    for (int32_t row = 0; row < h; ++row) {
        const uint32_t* from = picture.pixels.data() + (y + row) * picture.width + x;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                               row * surface->pitch);
        std::copy(from, from + w, to);
    }
    return surface;
}

void keep(int32_t number, SDL_Surface* surface, bool keyed) {
    if (keyed) {
        SDL_SetColorKey(surface, SDL_TRUE | SDL_RLEACCEL, present::KeyColour);
    }
    sprites[number] = surface;
}

draw::Picture decoded(const assets::FileImage& image) {
    draw::Picture picture;
    draw::decodeBmp(image.data, image.size, picture);
    return picture;
}

void loadWhole(int32_t number, const assets::FileImage& image, bool keyed) {
    const draw::Picture picture = decoded(image);
    keep(number, surfaceOf(picture, 0, 0, picture.width, picture.height), keyed);
}

void cutSheet(int32_t base, const assets::FileImage& sheet, int32_t w, int32_t h, int32_t cells) {
    const draw::Picture picture = decoded(sheet);
    for (int32_t k = 0; k < cells; ++k) {
        keep(base + k, surfaceOf(picture, w * k, 0, w, h), true);
    }
}

void open() {
    screen = SDL_CreateRGBSurfaceWithFormat(0, draw::ScreenWidth, draw::ScreenHeight, 32,
                                            SDL_PIXELFORMAT_XRGB8888);
    loadWhole(present::SpriteSky, assets::skyBmp, false);
    loadWhole(present::SpriteBackdrop, assets::backdropBmp, true);
    loadWhole(present::SpriteForeground, assets::foregroundBmp, true);
    cutSheet(present::SpriteGemBase, assets::gemsBmp, 34, 41, 8);
    cutSheet(present::SpriteDigitBase, assets::digitsBmp, 32, 34, 10);
}

void close() {
    for (auto& [number, surface] : sprites) {
        SDL_FreeSurface(surface);
    }
    sprites.clear();
    SDL_FreeSurface(screen);
    screen = nullptr;
}

void blit(int32_t number, int32_t x, int32_t y) {
    auto found = sprites.find(number);
    if (found != sprites.end()) {
        SDL_Rect at{x, y, 0, 0};
        SDL_BlitSurface(found->second, nullptr, screen, &at);
    }
}

} // namespace sdl

struct SdlDrawing {
    static void clear(uint32_t colour) { SDL_FillRect(sdl::screen, nullptr, colour); }
    static void opaque(int32_t number, int32_t x, int32_t y) { sdl::blit(number, x, y); }
    static void keyed(int32_t number, int32_t x, int32_t y) { sdl::blit(number, x, y); }
};

void openBoth() {
    draw::openScreen();
    present::loadSceneSprites();
    present::loadDigitSprites();
    sdl::open();
}

void closeBoth() {
    draw::openScreen();
    sdl::close();
}

template <typename Drawing> void clearAndDrawSky() {
    Drawing::clear(draw::rgb(30, 120, 10));
    Drawing::opaque(present::SpriteSky, 130, 69);
    Drawing::opaque(present::SpriteSky, -254, 69);
}

template <typename Drawing> void drawFullScreenPictures() {
    Drawing::keyed(present::SpriteBackdrop, 0, 0);
    Drawing::keyed(present::SpriteForeground, 0, 0);
}

template <typename Drawing> void drawGems() {
    for (int32_t r = 0; r < 12; ++r) {
        for (int32_t c = 0; c < 12; ++c) {
            const int32_t slide = (c * 7 + r * 3) % 33;
            Drawing::keyed(present::SpriteGemBase + 1 + (c + r) % 4, 29 + 32 * c - slide,
                           68 + 32 * r + slide / 4);
        }
    }
    for (int32_t i = 0; i < 4; ++i) {
        Drawing::keyed(present::SpriteGemBase + 1 + i, 500 + 32 * (i % 2), 135 + 32 * (i / 2));
        Drawing::keyed(present::SpriteGemBase + 4 - i, 189 + 32 * (i % 2) + 6,
                       108 + 32 * (i / 2) - 13);
    }
}

template <typename Drawing> void drawDigits() {
    for (int32_t y : {75, 300, 360, 420}) {
        for (int32_t i = 0; i < 8; ++i) {
            Drawing::keyed(present::SpriteDigitBase + (i * 3 + y) % 10, 398 + 32 * i, y);
        }
    }
}

// Spread over the well and beyond its edges, some partly off the picture.
template <typename Drawing> void drawParticles() {
    for (int32_t i = 0; i < 144; ++i) {
        Drawing::keyed(present::SpriteGemBase + 1 + i % 4, (i * 37) % 660 - 20,
                       (i * 53) % 500 - 20);
    }
}

template <typename Drawing> void drawMarkers() {
    for (int32_t i = 0; i < 4; ++i) {
        Drawing::keyed(present::SpriteLandingMarker, 189 + 32 * (i % 2), 388 + 32 * (i / 2));
    }
}

template <typename Drawing> void drawSmallSprites() {
    drawGems<Drawing>();
    drawDigits<Drawing>();
    drawParticles<Drawing>();
    drawMarkers<Drawing>();
}

// In the order of a composed frame.
template <typename Drawing> void drawHeaviestLoad() {
    clearAndDrawSky<Drawing>();
    Drawing::keyed(present::SpriteBackdrop, 0, 0);
    drawSmallSprites<Drawing>();
    Drawing::keyed(present::SpriteForeground, 0, 0);
}

// Processor time of this thread: other programs that take the processor
// between two frames do not count against either side.
int64_t threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

template <typename Drawing> int64_t timed() {
    const int64_t start = threadNanoseconds();
    drawHeaviestLoad<Drawing>();
    benchmark::ClobberMemory();
    return threadNanoseconds() - start;
}

// Turn about which goes first, so that neither always finds the caches as
// the other left them. SDL makes its run-length copies at the first blit:
// one untimed frame each comes first.
void BM_HeaviestDrawLoadOwnAgainstSdl(benchmark::State& state) {
    openBoth();
    drawHeaviestLoad<OwnDrawing>();
    drawHeaviestLoad<SdlDrawing>();
    int64_t own = 0;
    int64_t sdl = 0;
    bool ownFirst = true;
    for (auto _ : state) {
        if (ownFirst) {
            own += timed<OwnDrawing>();
            sdl += timed<SdlDrawing>();
        } else {
            sdl += timed<SdlDrawing>();
            own += timed<OwnDrawing>();
        }
        ownFirst = !ownFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    const double ownUs = static_cast<double>(own) / 1000.0 / frames;
    const double sdlUs = static_cast<double>(sdl) / 1000.0 / frames;
    state.counters["own_us"] = ownUs;
    state.counters["sdl_us"] = sdlUs;
    state.counters["own_over_sdl"] = ownUs / sdlUs;
    state.SetLabel(ownUs <= sdlUs ? "own drawing within SDL's time"
                                  : "own drawing SLOWER than SDL's");
    closeBoth();
}
BENCHMARK(BM_HeaviestDrawLoadOwnAgainstSdl)->Unit(benchmark::kMicrosecond);

template <void (*part)()> void measurePart(benchmark::State& state) {
    openBoth();
    part();
    for (auto _ : state) {
        part();
        benchmark::ClobberMemory();
    }
    closeBoth();
}

void BM_ClearAndSkyOwn(benchmark::State& state) {
    measurePart<clearAndDrawSky<OwnDrawing>>(state);
}
void BM_ClearAndSkySdl(benchmark::State& state) {
    measurePart<clearAndDrawSky<SdlDrawing>>(state);
}
void BM_FullScreenKeyedPicturesOwn(benchmark::State& state) {
    measurePart<drawFullScreenPictures<OwnDrawing>>(state);
}
void BM_FullScreenKeyedPicturesSdl(benchmark::State& state) {
    measurePart<drawFullScreenPictures<SdlDrawing>>(state);
}
void BM_SmallSpritesOwn(benchmark::State& state) {
    measurePart<drawSmallSprites<OwnDrawing>>(state);
}
void BM_SmallSpritesSdl(benchmark::State& state) {
    measurePart<drawSmallSprites<SdlDrawing>>(state);
}
BENCHMARK(BM_ClearAndSkyOwn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearAndSkySdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenKeyedPicturesOwn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenKeyedPicturesSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallSpritesOwn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallSpritesSdl)->Unit(benchmark::kMicrosecond);

} // namespace
