// Numbers as BMP and WAV file images store them: least significant byte
// first, whatever the machine's own order. Shared by the picture decoder,
// the sound decoder and whatever writes such images, so it stands outside
// any one's namespace.
#pragma once

#include <cstdint>
#include <vector>

inline uint32_t littleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline uint16_t littleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline void putLittleEndian16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void putLittleEndian32(std::vector<uint8_t>& out, uint32_t v) {
    putLittleEndian16(out, v & 0xFFFF);
    putLittleEndian16(out, v >> 16);
}

// A chunk's four-character name, as it is spelled.
inline void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}
