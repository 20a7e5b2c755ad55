// A check of a BMP file image before SDL decodes it: damaged sizes must not
// make the decoder allocate or read far beyond what the image holds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// True for an uncompressed image whose headers fit, whose sides are of a
// sane size and whose pixel rows lie wholly inside the image.
bool bmpImageIsWhole(const uint8_t* image, size_t size);

} // namespace platform
