#include "platform/sprites.h"

#include <unordered_map>

#include "platform/back_buffer.h"
#include "platform/bmp_image.h"
#include "platform/picture_internal.h"
#include "platform/picture_memory.h"
#include "platform/screen.h"

namespace platform {

namespace {

// Every sprite is kept in the back buffer's own format, converted once when
// it is made. A keyed sprite also has a run-length encoded view of the same
// pixels with the key colour set: an opaque draw copies the plain pixels row
// by row, a keyed draw skips the runs of key colour, which makes mostly-empty
// pictures cheap. The view shares the pixels rather than copying them, which
// spares start-up a megabyte of fresh memory per full-screen picture.
struct Sprite {
    SDL_Surface* plain = nullptr;
    SDL_Surface* keyed = nullptr;
};

std::unordered_map<int32_t, Sprite> sprites;

void release(Sprite& sprite) {
    SDL_FreeSurface(sprite.keyed);
    freePicture(sprite.plain);
    sprite = Sprite{};
}

void forget(int32_t number) {
    auto found = sprites.find(number);
    if (found != sprites.end()) {
        release(found->second);
        sprites.erase(found);
    }
}

void store(int32_t number, SDL_Surface* plain) {
    Sprite& sprite = sprites[number];
    release(sprite);
    sprite.plain = plain;
}

// Clipping is left to SDL only once the sprite is known to overlap the
// screen, so that far-off coordinates cannot overflow SDL's arithmetic.
void blit(SDL_Surface* surface, int32_t x, int32_t y) {
    if (surface == nullptr || backBuffer == nullptr) {
        return;
    }
    if (x >= ScreenWidth || y >= ScreenHeight || int64_t{x} + surface->w <= 0 ||
        int64_t{y} + surface->h <= 0) {
        return;
    }
    SDL_Rect at{x, y, 0, 0};
    SDL_BlitSurface(surface, nullptr, backBuffer, &at);
}

bool liesOnScreen(int32_t x, int32_t y, int32_t w, int32_t h) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && int64_t{x} + w <= ScreenWidth &&
           int64_t{y} + h <= ScreenHeight;
}

} // namespace

void discardSprites() {
    for (auto& [number, sprite] : sprites) {
        release(sprite);
    }
    sprites.clear();
}

void loadSpriteImage(int32_t number, const uint8_t* image, size_t size) {
    forget(number);
    if (backBuffer == nullptr || !bmpImageIsWhole(image, size)) {
        return;
    }
    SDL_Surface* decoded = SDL_LoadBMP_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1);
    if (decoded == nullptr) {
        return;
    }
    SDL_Surface* converted = makePicture(decoded->w, decoded->h, backBuffer->format->format);
    SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE);
    if (converted != nullptr && SDL_BlitSurface(decoded, nullptr, converted, nullptr) == 0) {
        store(number, converted);
    } else {
        freePicture(converted);
    }
    SDL_FreeSurface(decoded);
}

void setSpriteKeyColour(int32_t number, uint32_t colour) {
    auto found = sprites.find(number);
    if (found == sprites.end()) {
        return;
    }
    Sprite& sprite = found->second;
    SDL_FreeSurface(sprite.keyed);
    const SDL_Surface* plain = sprite.plain;
    sprite.keyed = SDL_CreateRGBSurfaceWithFormatFrom(plain->pixels, plain->w, plain->h, 32,
                                                      plain->pitch, plain->format->format);
    if (sprite.keyed != nullptr) {
        SDL_SetColorKey(sprite.keyed, SDL_TRUE | SDL_RLEACCEL,
                        mapRgb(sprite.keyed->format, colour));
    }
}

void grabSprite(int32_t number, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (backBuffer == nullptr || !liesOnScreen(x, y, w, h)) {
        return;
    }
    SDL_Surface* grabbed = makePicture(w, h, backBuffer->format->format);
    if (grabbed == nullptr) {
        forget(number);
        return;
    }
    SDL_Rect from{x, y, w, h};
    SDL_BlitSurface(backBuffer, &from, grabbed, nullptr);
    store(number, grabbed);
}

void drawSprite(int32_t number, int32_t x, int32_t y) {
    auto found = sprites.find(number);
    if (found != sprites.end()) {
        blit(found->second.plain, x, y);
    }
}

void drawSpriteKeyed(int32_t number, int32_t x, int32_t y) {
    auto found = sprites.find(number);
    if (found != sprites.end()) {
        const Sprite& sprite = found->second;
        blit(sprite.keyed != nullptr ? sprite.keyed : sprite.plain, x, y);
    }
}

} // namespace platform
