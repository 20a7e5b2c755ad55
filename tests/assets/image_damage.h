// Damaging copies of the built-in pictures and sounds: the damage tables name
// each change to a file image, and the byte writes below make them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/embedded.h"

namespace image_damage {

using Bytes = std::vector<uint8_t>;

inline Bytes copyOf(const assets::FileImage& image) {
    return Bytes(image.data, image.data + image.size);
}

// Little-endian writes over the bytes already at `at`.
inline void put16(Bytes& image, size_t at, uint16_t value) {
    image[at] = static_cast<uint8_t>(value);
    image[at + 1] = static_cast<uint8_t>(value >> 8);
}
inline void put32(Bytes& image, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        image[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
};

} // namespace image_damage
