#include "platform/picture_memory.h"

#include <sys/mman.h>

#include <cstddef>

namespace platform {

SDL_Surface* makePicture(int width, int height, Uint32 format) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const int pitch = width * 4;
    const size_t bytes = size_t(pitch) * size_t(height);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pixels == MAP_FAILED) {
        return nullptr;
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if (picture == nullptr) {
        munmap(pixels, bytes);
    }
    return picture;
}

void freePicture(SDL_Surface* picture) {
    if (picture == nullptr) {
        return;
    }
    void* pixels = picture->pixels;
    const size_t bytes = size_t(picture->pitch) * size_t(picture->h);
    SDL_FreeSurface(picture);
    munmap(pixels, bytes);
}

} // namespace platform
