// Numbers as BMP and WAV file images store them: least significant byte
// first, whatever the machine's own order. Shared by the picture decoder and
// the sound decoder, so it stands outside either's namespace.
#pragma once

#include <cstdint>

inline uint32_t littleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline uint16_t littleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
