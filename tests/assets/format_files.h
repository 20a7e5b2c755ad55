// Reads the committed picture and sound files the way the tests look at them:
// every header field by its byte offset, the pixels through the palette, and
// the chunks of a RIFF file by stepping from header to header.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;

Bytes readAsset(const std::string& name);
Bytes bytesOf(const uint8_t* data, size_t size);

uint16_t u16(const Bytes& b, size_t at);
uint32_t u32(const Bytes& b, size_t at);
std::string tag(const Bytes& b, size_t at);

struct Colour {
    uint8_t r, g, b;
    bool operator==(const Colour&) const = default;
};

constexpr Colour keyColour{255, 0, 255};
inline bool nearKey(Colour c) {
    return c.r >= 248 && c.b >= 248 && c.g < 8;
}

// Perceived brightness, 0..255.
inline float luminance(Colour c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::array<Colour, 256> palette{};
    std::vector<uint8_t> indices; // top row first
    uint8_t index(int x, int y) const { return indices[size_t(y) * width + x]; }
    Colour at(int x, int y) const { return palette[index(x, y)]; }
    bool isKey(int x, int y) const { return at(x, y) == keyColour; }
};

// An 8-bit, bottom-up BMP with its 256-entry palette at byte 54.
Picture readPicture(const Bytes& file);
Picture readPictureAsset(const std::string& name);

// A rectangle of pixels, its sides inclusive.
struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// The smallest box within `within` holding every pixel for which keep(x, y)
// holds; right and bottom are -1 when there is none.
template <typename Keep> Box boundsOf(const Picture& p, Box within, Keep keep) {
    Box found{p.width, p.height, -1, -1};
    for (int y = within.top; y <= within.bottom; ++y) {
        for (int x = within.left; x <= within.right; ++x) {
            if (keep(x, y)) {
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                         std::max(found.bottom, y)};
            }
        }
    }
    return found;
}

struct Chunk {
    std::string id;
    size_t offset; // of the chunk header
    uint32_t size; // of the body, without the pad byte
};

// The chunks after "RIFF" size "WAVE", in file order.
std::vector<Chunk> riffChunks(const Bytes& file);

} // namespace formats
