// The drawing's record, declared once with its start value.
#pragma once

#include <cstdint>

namespace draw {

struct DrawingRecord {
    // Counts every change that the drawing makes to the picture or to the
    // sprites: as long as it stays the same, so do they. The composition
    // keeps the count it left behind (Composition::shownVersion); both
    // start together, so a fresh start can never match a count of an
    // earlier picture.
    uint32_t pictureVersion = 0;

    bool operator==(const DrawingRecord&) const = default;
};

} // namespace draw
