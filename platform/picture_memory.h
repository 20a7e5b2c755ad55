// Pictures whose pixel memory is made ready in one call.
//
// Each page of fresh memory costs a fault on its first touch; a 640 x 480
// picture has about 300 pages, and on a virtual machine the faults alone can
// take milliseconds. The big pictures are made before the first frame, so
// their pages are mapped and filled in by the system at once instead.
#pragma once

#include <SDL.h>

namespace platform {

// A 32-bit picture of the given pixel format; null when it cannot be made.
SDL_Surface* makePicture(int width, int height, Uint32 format);
// Frees a picture of makePicture; null is allowed.
void freePicture(SDL_Surface* picture);

} // namespace platform
