#include "desktop/stretch.h"

#include <algorithm>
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

// A share of a sample in 16-bit fixed point: n stands for n / 65536, so a
// share is always less than the whole sample.
using Share = uint16_t;
constexpr int64_t WholeShare = 65536;

// The high half of a 16 x 16 bit product: that share of a channel.
inline uint16_t shareOf(uint16_t value, Share share) {
    return uint16_t((uint32_t(value) * share) >> 16);
}

// The channel moved from near toward far by the share: near itself at share
// 0, so a sample taken as it is comes out unchanged.
inline uint16_t mixed(uint16_t near, uint16_t far, Share towardFar) {
    return uint16_t(near - shareOf(near, towardFar) + shareOf(far, towardFar));
}

// One desktop column or row: the two neighbouring picture pixels it lies
// between and how far it lies toward the second. A tap on one pixel has
// both the same and share 0.
struct Tap {
    int32_t first;
    int32_t second;
    Share towardSecond;
};

// One tap table per axis; the columns' is padded to whole blocks. At a whole
// factor on both axes no tap mixes.
struct StretchPlanRecord {
    int32_t width;
    int32_t height;
    int32_t paddedWidth;
    std::vector<Tap> columns;
    std::vector<Tap> rows;
    bool mixesNone;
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

StretchPlanRecord StretchPlan{0, 0, 0, {}, {}, true};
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
    int64_t share = ((numerator % denominator) * WholeShare + size) / denominator;
    if (share == WholeShare) {
        left += 1;
        share = 0;
    }
    if (left >= enlarged - 1) {
        left = enlarged - 1;
        share = 0;
    }
    const int32_t first = int32_t(left / factor);
    const int32_t second = int32_t((left + 1) / factor);
    if (share == 0 || first == second) {
        return {first, first, 0};
    }
    return {first, second, Share(share)};
}

bool mixes(const Tap& tap) {
    return tap.towardSecond != 0;
}

// Taps past the desktop's width (the padding) read the first pixel.
std::vector<Tap> tapsAlong(int32_t pictureSize, int32_t factor, int32_t size, int32_t padded) {
    std::vector<Tap> taps(size_t(padded), Tap{0, 0, 0});
    for (int32_t i = 0; i < size; i++) {
        taps[size_t(i)] = tapAt(i, pictureSize, factor, size);
    }
    return taps;
}

void prepareAcrossRows() {
    const size_t halves = size_t(StretchPlan.paddedWidth) * Halves;
    for (int32_t slot = 0; slot < 2; slot++) {
        AcrossRows.wide[slot].low.assign(halves, 0);
        AcrossRows.wide[slot].high.assign(halves, 0);
        AcrossRows.narrow[slot].assign(StretchPlan.paddedWidth, 0);
    }
}

// One picture row at the desktop's width.
void stretchAcross(const uint32_t* pictureRow, AcrossRow& wide) {
    const StretchPlanRecord& plan = StretchPlan;
    for (int32_t x = 0; x < plan.paddedWidth; x += Block) {
        uint16_t first[BlockHalves];
        uint16_t second[BlockHalves];
        Share share[BlockHalves];
        for (int32_t i = 0; i < Block; i++) {
            const Tap& tap = plan.columns[size_t(x + i)];
            std::memcpy(first + i * Halves, pictureRow + tap.first, sizeof(uint32_t));
            std::memcpy(second + i * Halves, pictureRow + tap.second, sizeof(uint32_t));
            std::fill_n(share + i * Halves, Halves, tap.towardSecond);
        }
        uint16_t low[BlockHalves];
        uint16_t high[BlockHalves];
        for (int32_t j = 0; j < BlockHalves; j++) {
            low[j] = mixed(uint16_t(first[j] << 8), uint16_t(second[j] << 8), share[j]);
            high[j] = mixed(first[j] & 0xFF00, second[j] & 0xFF00, share[j]);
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
void blendDown(const AcrossRow& upper, const AcrossRow& lower, Share towardLower,
               uint32_t* target) {
    const int32_t width = StretchPlan.width;
    for (int32_t x = 0; x < width; x += Block) {
        uint16_t out[BlockHalves];
        for (int32_t j = 0; j < BlockHalves; j++) {
            const size_t k = size_t(x) * Halves + j;
            out[j] = joined(mixed(upper.low[k], lower.low[k], towardLower),
                            mixed(upper.high[k], lower.high[k], towardLower));
        }
        if (width - x >= Block) {
            std::memcpy(target + x, out, sizeof out);
        } else {
            std::memcpy(target + x, out, size_t(width - x) * sizeof(uint32_t));
        }
    }
}

// A desktop row at a whole factor: every pixel one picture pixel. The rows
// that repeat one picture row are copies of the first, kept in the first
// slot.
void repeatPixels(const uint32_t* picture, int32_t row, uint32_t* target) {
    AcrossRowsRecord& rows = AcrossRows;
    std::vector<uint32_t>& repeated = rows.narrow[0];
    if (rows.row[0] != row) {
        const uint32_t* pictureRow = picture + std::ptrdiff_t(row) * PictureWidth;
        const std::vector<Tap>& columns = StretchPlan.columns;
        for (int32_t x = 0; x < StretchPlan.width; x++) {
            repeated[size_t(x)] = pictureRow[columns[size_t(x)].first];
        }
        rows.row[0] = row;
        rows.narrowed[0] = true;
    }
    std::memcpy(target, repeated.data(), size_t(StretchPlan.width) * sizeof(uint32_t));
}

void mixRows(const uint32_t* picture, const Tap& tap, uint32_t* target) {
    const int32_t upper = slotFor(picture, tap.first);
    const int32_t lower = slotFor(picture, tap.second);
    blendDown(AcrossRows.wide[upper], AcrossRows.wide[lower], tap.towardSecond, target);
}

} // namespace

void prepareStretch(int32_t width, int32_t height) {
    StretchPlanRecord& plan = StretchPlan;
    plan.width = std::max(0, width);
    plan.height = std::max(0, height);
    plan.paddedWidth = (plan.width + Block - 1) / Block * Block;
    const int32_t factor =
        std::max(1, std::min(plan.width / PictureWidth, plan.height / PictureHeight));
    plan.columns = tapsAlong(PictureWidth, factor, plan.width, plan.paddedWidth);
    plan.rows = tapsAlong(PictureHeight, factor, plan.height, plan.height);
    plan.mixesNone = std::none_of(plan.columns.begin(), plan.columns.end(), mixes) &&
                     std::none_of(plan.rows.begin(), plan.rows.end(), mixes);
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
        if (StretchPlan.mixesNone) {
            repeatPixels(picture, tap.first, out);
        } else if (tap.first == tap.second) {
            copyRow(picture, tap.first, out);
        } else {
            mixRows(picture, tap, out);
        }
    }
}

// Both picture rows a desktop row reads grow with it, so the rows reading
// the area's rows are one band.
platform::PictureArea areaReading(const platform::PictureArea& area) {
    if (isEmpty(area)) {
        return {};
    }
    const std::vector<Tap>& rows = StretchPlan.rows;
    const auto from = std::partition_point(rows.begin(), rows.end(),
                                           [&](const Tap& tap) { return tap.second < area.top; });
    const auto to = std::partition_point(from, rows.end(),
                                         [&](const Tap& tap) { return tap.first < area.bottom; });
    return {0, int32_t(from - rows.begin()), StretchPlan.width, int32_t(to - rows.begin())};
}

} // namespace desktop
