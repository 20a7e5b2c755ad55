#include "desktop/stretch.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// The work is done on the pixels' memory read as 16-bit halves, each half
// holding two channels: its low bytes and its high bytes are mixed apart,
// both at once with the same weights, and put together again at the end.
// Channels carry 8 fraction bits between the two passes. Pixels are taken
// in blocks of a fixed count, which lets the compiler turn the inner loops
// into vector code.
constexpr int32_t Block = 32;
constexpr int32_t Halves = 2; // 16-bit halves of a pixel
constexpr int32_t BlockHalves = Block * Halves;
constexpr uint32_t WholeWeight = 65536;
// Where the pixel at the lower address lies in a 64-bit read of two.
constexpr int32_t LeftPixelShift = std::endian::native == std::endian::little ? 0 : 32;

// One desktop column or row: the two picture pixels it mixes and their
// shares in 1/65536, or one pixel taken as it is (first equals second,
// shares unused).
struct Tap {
    int32_t first;
    int32_t second;
    uint16_t firstWeight;
    uint16_t secondWeight;
};

// Tables for every desktop column (padded to whole blocks) and row. A
// column always reads two neighbouring picture pixels; its weight, of the
// left one, is repeated for both halves of the pixel so that the mixing loop
// reads it straight along, and the right one's weight is what is left of
// 65536. A column on a single pixel puts all but 1/65536 on it, which
// rounds back to the pixel.
struct StretchPlanRecord {
    int32_t width;
    int32_t height;
    int32_t paddedWidth;
    std::vector<int32_t> columns;
    std::vector<uint16_t> columnWeights;
    std::vector<Tap> rows;
};

// A picture row at the desktop's width: the low and the high channels of
// every half, times 256.
struct AcrossRow {
    std::vector<uint16_t> low;
    std::vector<uint16_t> high;
};

// The two picture rows last stretched across, as long as one call runs, and
// the finished pixels of each for desktop rows that take it as it is; rows
// that take the same picture row are copies of one another.
struct AcrossRowsRecord {
    int32_t row[2];
    bool narrowed[2];
    int32_t lastUsed;
    AcrossRow wide[2];
    std::vector<uint32_t> narrow[2];
};

StretchPlanRecord StretchPlan{0, 0, 0, {}, {}, {}};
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
        return {first, first, 0, 0};
    }
    return {first, second, uint16_t(WholeWeight - weight), uint16_t(weight)};
}

void prepareColumns(int32_t factor) {
    StretchPlanRecord& plan = StretchPlan;
    plan.columns.assign(plan.paddedWidth, 0);
    plan.columnWeights.assign(size_t(plan.paddedWidth) * Halves, 0);
    for (int32_t x = 0; x < plan.width; x++) {
        const Tap tap = tapAt(x, PictureWidth, factor, plan.width);
        int32_t left = tap.first;
        uint16_t weight = tap.firstWeight;
        if (tap.first == tap.second) {
            const bool last = tap.first == PictureWidth - 1;
            left = last ? tap.first - 1 : tap.first;
            weight = last ? 1 : uint16_t(WholeWeight - 1);
        }
        plan.columns[x] = left;
        std::fill_n(plan.columnWeights.begin() + x * Halves, Halves, weight);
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
    const size_t halves = size_t(StretchPlan.paddedWidth) * Halves;
    for (int32_t slot = 0; slot < 2; slot++) {
        AcrossRows.wide[slot].low.assign(halves, 0);
        AcrossRows.wide[slot].high.assign(halves, 0);
        AcrossRows.narrow[slot].assign(StretchPlan.paddedWidth, 0);
    }
}

// The high half of a 16 x 16 bit product: a weighted share of a channel.
inline uint16_t share(uint16_t value, uint16_t weight) {
    return uint16_t((uint32_t(value) * weight) >> 16);
}

// One picture row at the desktop's width.
void stretchAcross(const uint32_t* pictureRow, AcrossRow& wide) {
    const StretchPlanRecord& plan = StretchPlan;
    for (int32_t x = 0; x < plan.paddedWidth; x += Block) {
        uint16_t left[BlockHalves];
        uint16_t right[BlockHalves];
        for (int32_t i = 0; i < Block; i++) {
            // Both pixels in one read: the compiler then gathers them with
            // fewer instructions.
            uint64_t pair;
            std::memcpy(&pair, pictureRow + plan.columns[x + i], sizeof pair);
            const uint32_t leftPixel = uint32_t(pair >> LeftPixelShift);
            const uint32_t rightPixel = uint32_t(pair >> (32 - LeftPixelShift));
            std::memcpy(left + i * Halves, &leftPixel, sizeof leftPixel);
            std::memcpy(right + i * Halves, &rightPixel, sizeof rightPixel);
        }
        const uint16_t* weight = plan.columnWeights.data() + x * Halves;
        uint16_t low[BlockHalves];
        uint16_t high[BlockHalves];
        for (int32_t j = 0; j < BlockHalves; j++) {
            const uint16_t rest = uint16_t(0 - weight[j]);
            low[j] = uint16_t(share(uint16_t(left[j] << 8), weight[j]) +
                              share(uint16_t(right[j] << 8), rest));
            high[j] = uint16_t(share(left[j] & 0xFF00, weight[j]) + share(right[j] & 0xFF00, rest));
        }
        std::memcpy(wide.low.data() + x * Halves, low, sizeof low);
        std::memcpy(wide.high.data() + x * Halves, high, sizeof high);
    }
}

// Rounds the channels of a half and puts them together again.
inline uint16_t joined(uint16_t low, uint16_t high) {
    return uint16_t((uint16_t(low + 128) >> 8) | (uint16_t(high + 128) & 0xFF00));
}

void narrowRow(const AcrossRow& wide, uint32_t* narrow) {
    for (int32_t x = 0; x < StretchPlan.paddedWidth; x += Block) {
        uint16_t out[BlockHalves];
        for (int32_t j = 0; j < BlockHalves; j++) {
            out[j] = joined(wide.low[x * Halves + j], wide.high[x * Halves + j]);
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
        stretchAcross(picture + std::ptrdiff_t(row) * PictureWidth, rows.wide[slot]);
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
        narrowRow(rows.wide[slot], rows.narrow[slot].data());
        rows.narrowed[slot] = true;
    }
    std::memcpy(target, rows.narrow[slot].data(), size_t(StretchPlan.width) * sizeof(uint32_t));
}

// A desktop row between two stretched picture rows. The target is only
// written, never read, as it may be slow memory of the display.
void blendDown(const AcrossRow& upper, const AcrossRow& lower, uint16_t upperShare,
               uint16_t lowerShare, uint32_t* target) {
    const int32_t width = StretchPlan.width;
    for (int32_t x = 0; x < width; x += Block) {
        uint16_t out[BlockHalves];
        for (int32_t j = 0; j < BlockHalves; j++) {
            const size_t k = size_t(x) * Halves + j;
            out[j] = joined(
                uint16_t(share(upper.low[k], upperShare) + share(lower.low[k], lowerShare)),
                uint16_t(share(upper.high[k], upperShare) + share(lower.high[k], lowerShare)));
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
    blendDown(AcrossRows.wide[upper], AcrossRows.wide[lower], tap.firstWeight, tap.secondWeight,
              target);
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
// changed since the last one.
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

// Both picture rows a desktop row reads grow with it, so the rows reading
// the range are one band.
DesktopRows rowsReading(int32_t firstPictureRow, int32_t lastPictureRow) {
    const std::vector<Tap>& rows = StretchPlan.rows;
    const auto from = std::partition_point(
        rows.begin(), rows.end(), [&](const Tap& tap) { return tap.second < firstPictureRow; });
    const auto to = std::partition_point(
        from, rows.end(), [&](const Tap& tap) { return tap.first <= lastPictureRow; });
    return {int32_t(from - rows.begin()), int32_t(to - from)};
}

} // namespace desktop
