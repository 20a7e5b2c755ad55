#include "desktop/stretch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// Pixels worked on together: a fixed count lets the compiler turn the inner
// loops into vector code without a scalar remainder.
constexpr int32_t Block = 16;
constexpr int32_t Lanes = 4; // the bytes of a pixel, each mixed on its own
constexpr uint32_t WholeWeight = 65536;
constexpr uint16_t HalfWeight = 32768;

// One desktop column or row: the two picture pixels it reads and their
// shares in 1/65536. One that reads a single pixel reads it twice at half
// weight, which gives the pixel back exactly.
struct Tap {
    int32_t first;
    int32_t second;
    uint16_t firstWeight;
    uint16_t secondWeight;
};

// Tables for every desktop column (padded to whole blocks) and row. Column
// weights are repeated per byte of the pixel so that the mixing loop reads
// them straight along.
struct StretchPlanRecord {
    int32_t width;
    int32_t height;
    int32_t paddedWidth;
    std::vector<int32_t> firstColumn;
    std::vector<int32_t> secondColumn;
    std::vector<uint16_t> firstColumnWeight;
    std::vector<uint16_t> secondColumnWeight;
    std::vector<Tap> rows;
};

// The two picture rows last stretched across, as long as one call runs:
// wide keeps each channel times 256 for mixing with the row below,
// narrow the finished pixels for desktop rows that read that row alone.
struct AcrossRowsRecord {
    int32_t row[2];
    bool narrowed[2];
    int32_t lastUsed;
    std::vector<uint16_t> wide[2];
    std::vector<uint32_t> narrow[2];
};

StretchPlanRecord StretchPlan{0, 0, 0, {}, {}, {}, {}, {}};
AcrossRowsRecord AcrossRows{{-1, -1}, {false, false}, 0, {}, {}};

// Along one axis the picture is first enlarged by the whole factor, then
// sampled linearly with pixel centres aligned: desktop pixel i sits at
// (i + 0.5) * enlarged / size - 0.5 on the enlarged line, clamped to its
// ends. Worked in integers so every size gets the same taps everywhere.
Tap tapAt(int32_t index, int32_t pictureSize, int32_t factor, int32_t size) {
    const int64_t enlarged = int64_t(pictureSize) * factor;
    const int64_t denominator = 2 * int64_t(size);
    const int64_t numerator = std::max<int64_t>(0, (2 * int64_t(index) + 1) * enlarged - size);
    int64_t left = numerator / denominator;
    int64_t weight = ((numerator % denominator) * WholeWeight + size) / denominator;
    if (weight == WholeWeight) {
        left += 1;
        weight = 0;
    }
    if (left >= enlarged - 1) {
        left = enlarged - 1;
        weight = 0;
    }
    const int32_t first = int32_t(left / factor);
    const int32_t second = int32_t((left + 1) / factor);
    if (weight == 0 || first == second) {
        return {first, first, HalfWeight, HalfWeight};
    }
    return {first, second, uint16_t(WholeWeight - weight), uint16_t(weight)};
}

void prepareColumns(int32_t factor) {
    StretchPlanRecord& plan = StretchPlan;
    plan.firstColumn.assign(plan.paddedWidth, 0);
    plan.secondColumn.assign(plan.paddedWidth, 0);
    plan.firstColumnWeight.assign(size_t(plan.paddedWidth) * Lanes, HalfWeight);
    plan.secondColumnWeight.assign(size_t(plan.paddedWidth) * Lanes, HalfWeight);
    for (int32_t x = 0; x < plan.width; x++) {
        const Tap tap = tapAt(x, PictureWidth, factor, plan.width);
        plan.firstColumn[x] = tap.first;
        plan.secondColumn[x] = tap.second;
        std::fill_n(plan.firstColumnWeight.begin() + x * Lanes, Lanes, tap.firstWeight);
        std::fill_n(plan.secondColumnWeight.begin() + x * Lanes, Lanes, tap.secondWeight);
    }
}

void prepareRows(int32_t factor) {
    StretchPlanRecord& plan = StretchPlan;
    plan.rows.resize(plan.height);
    for (int32_t y = 0; y < plan.height; y++) {
        plan.rows[y] = tapAt(y, PictureHeight, factor, plan.height);
    }
}

void prepareAcrossRows() {
    for (int32_t slot = 0; slot < 2; slot++) {
        AcrossRows.wide[slot].assign(size_t(StretchPlan.paddedWidth) * Lanes, 0);
        AcrossRows.narrow[slot].assign(StretchPlan.paddedWidth, 0);
    }
}

// The high half of a 16 x 16 bit product: a weighted share of a channel.
inline uint16_t share(uint16_t value, uint16_t weight) {
    return uint16_t((uint32_t(value) * weight) >> 16);
}

// One picture row at the desktop's width, every channel times 256.
void stretchAcross(const uint32_t* pictureRow, uint16_t* wide) {
    const StretchPlanRecord& plan = StretchPlan;
    for (int32_t x = 0; x < plan.paddedWidth; x += Block) {
        uint8_t first[Block * Lanes];
        uint8_t second[Block * Lanes];
        for (int32_t i = 0; i < Block; i++) {
            std::memcpy(first + i * Lanes, pictureRow + plan.firstColumn[x + i], Lanes);
            std::memcpy(second + i * Lanes, pictureRow + plan.secondColumn[x + i], Lanes);
        }
        const uint16_t* firstWeight = plan.firstColumnWeight.data() + x * Lanes;
        const uint16_t* secondWeight = plan.secondColumnWeight.data() + x * Lanes;
        uint16_t out[Block * Lanes];
        for (int32_t j = 0; j < Block * Lanes; j++) {
            out[j] = uint16_t(share(uint16_t(first[j] << 8), firstWeight[j]) +
                              share(uint16_t(second[j] << 8), secondWeight[j]));
        }
        std::memcpy(wide + x * Lanes, out, sizeof out);
    }
}

// Rounds a wide row back to pixels.
void narrowRow(const uint16_t* wide, uint32_t* narrow) {
    for (int32_t x = 0; x < StretchPlan.paddedWidth; x += Block) {
        uint8_t out[Block * Lanes];
        for (int32_t j = 0; j < Block * Lanes; j++) {
            out[j] = uint8_t((wide[x * Lanes + j] + 128) >> 8);
        }
        std::memcpy(narrow + x, out, sizeof out);
    }
}

// The slot that holds the picture row stretched across, stretching it now
// unless one of the two slots has it; the slot used just before is kept, as
// it holds the other row of the pair being mixed.
int32_t slotFor(const uint32_t* picture, int32_t row) {
    AcrossRowsRecord& rows = AcrossRows;
    int32_t slot = rows.row[0] == row ? 0 : rows.row[1] == row ? 1 : -1;
    if (slot < 0) {
        slot = 1 - rows.lastUsed;
        stretchAcross(picture + std::ptrdiff_t(row) * PictureWidth, rows.wide[slot].data());
        rows.row[slot] = row;
        rows.narrowed[slot] = false;
    }
    rows.lastUsed = slot;
    return slot;
}

void copyRow(const uint32_t* picture, int32_t row, uint32_t* target) {
    AcrossRowsRecord& rows = AcrossRows;
    const int32_t slot = slotFor(picture, row);
    if (!rows.narrowed[slot]) {
        narrowRow(rows.wide[slot].data(), rows.narrow[slot].data());
        rows.narrowed[slot] = true;
    }
    std::memcpy(target, rows.narrow[slot].data(), size_t(StretchPlan.width) * sizeof(uint32_t));
}

// A desktop row between two stretched picture rows. The target is only
// written, never read, as it may be slow memory of the display.
void blendDown(const uint16_t* upper, const uint16_t* lower, uint16_t upperShare,
               uint16_t lowerShare, uint32_t* target) {
    const int32_t width = StretchPlan.width;
    for (int32_t x = 0; x < width; x += Block) {
        uint8_t out[Block * Lanes];
        for (int32_t j = 0; j < Block * Lanes; j++) {
            const uint16_t sum = uint16_t(share(upper[x * Lanes + j], upperShare) +
                                          share(lower[x * Lanes + j], lowerShare) + 128);
            out[j] = uint8_t(sum >> 8);
        }
        if (width - x >= Block) {
            std::memcpy(target + x, out, sizeof out);
        } else {
            std::memcpy(target + x, out, size_t(width - x) * sizeof(uint32_t));
        }
    }
}

void mixRows(const uint32_t* picture, const Tap& tap, uint32_t* target) {
    const int32_t upper = slotFor(picture, tap.first);
    const int32_t lower = slotFor(picture, tap.second);
    blendDown(AcrossRows.wide[upper].data(), AcrossRows.wide[lower].data(), tap.firstWeight,
              tap.secondWeight, target);
}

} // namespace

void prepareStretch(int32_t width, int32_t height) {
    StretchPlanRecord& plan = StretchPlan;
    plan.width = std::max(0, width);
    plan.height = std::max(0, height);
    plan.paddedWidth = (plan.width + Block - 1) / Block * Block;
    const int32_t factor =
        std::max(1, std::min(plan.width / PictureWidth, plan.height / PictureHeight));
    prepareColumns(factor);
    prepareRows(factor);
    prepareAcrossRows();
}

void stretchPicture(const uint32_t* picture, uint32_t* target, int32_t targetPitchPixels) {
    stretchRows(picture, target, targetPitchPixels, 0, StretchPlan.height);
}

// Each call starts with no rows stretched across: the picture may have
// changed since the last one. A band therefore stretches at most two picture
// rows that the band above it stretched as well.
void stretchRows(const uint32_t* picture, uint32_t* target, int32_t targetPitchPixels,
                 int32_t firstRow, int32_t rowCount) {
    AcrossRows.row[0] = -1;
    AcrossRows.row[1] = -1;
    const int32_t end =
        int32_t(std::min<int64_t>(StretchPlan.height, int64_t(firstRow) + rowCount));
    for (int32_t y = std::max(0, firstRow); y < end; y++) {
        const Tap& tap = StretchPlan.rows[y];
        uint32_t* out = target + std::ptrdiff_t(y) * targetPitchPixels;
        if (tap.first == tap.second) {
            copyRow(picture, tap.first, out);
        } else {
            mixRows(picture, tap, out);
        }
    }
}

} // namespace desktop
