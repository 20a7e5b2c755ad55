#include "draw/sprites.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/bmp_image.h"
#include "state/state.h"

namespace draw {

namespace {

// Columns first..end - 1 of a sprite row that hold the key colour.
struct Gap {
    uint16_t first, end;
};

// The keyed copy is made when the key is set: each row as its number of runs
// without the key colour, then each run as one word (its first column times
// 65536 plus its length) followed by its pixels. A keyed draw thus reads one
// stream from start to end, nothing but what it writes, and never looks at a
// key pixel: mostly-empty pictures such as the foreground cost next to
// nothing. Sides are at most 8192 pixels, so column and length fit. The
// gaps between the runs are kept apart too, for clearing and drawing around
// the sprite: read from the runs, they would cost a cache miss for every run
// of a large picture.
struct Sprite {
    Picture picture;
    bool keyed = false;
    PictureArea inked{}; // where the keyed copy has pixels, in the sprite's own
                         // coordinates; empty when it has none
    std::vector<uint32_t> runs;
    std::vector<uint32_t> rowStart; // where each row begins in runs
    std::vector<Gap> gaps;
    std::vector<uint32_t> gapStart; // row r's are gapStart[r] to gapStart[r + 1] - 1
};

std::unordered_map<int32_t, Sprite> sprites;

// The part of the screen that drawing writes on.
constexpr PictureArea WholeScreen{0, 0, ScreenWidth, ScreenHeight};
PictureArea clip = WholeScreen;

// The columns and rows of a sprite drawn at (x, y) that fall inside the
// clip, in the sprite's own coordinates. Worked out in 64 bits, so that
// coordinates far off the screen cannot overflow.
bool findVisible(const Picture& picture, int32_t x, int32_t y, PictureArea& part) {
    const int64_t left = std::max<int64_t>(0, int64_t{clip.left} - x);
    const int64_t top = std::max<int64_t>(0, int64_t{clip.top} - y);
    const int64_t right = std::min<int64_t>(picture.width, int64_t{clip.right} - x);
    const int64_t bottom = std::min<int64_t>(picture.height, int64_t{clip.bottom} - y);
    if (left >= right || top >= bottom) {
        return false;
    }
    part = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
            static_cast<int32_t>(bottom)};
    return true;
}

// The first pixel of the screen row on which row `row` of a sprite drawn at
// y lands; only asked for rows that are on the screen.
uint32_t* screenRow(int32_t y, int32_t row) {
    return backBuffer + static_cast<ptrdiff_t>(y + row) * ScreenWidth;
}

void drawOpaque(const Picture& picture, int32_t x, int32_t y) {
    PictureArea part{};
    if (!findVisible(picture, x, y, part)) {
        return;
    }
    const size_t bytes = static_cast<size_t>(part.right - part.left) * sizeof(uint32_t);
    const uint32_t* from = picture.pixels.data() + static_cast<size_t>(part.top) * picture.width;
    for (int32_t row = part.top; row < part.bottom; ++row, from += picture.width) {
        std::memcpy(screenRow(y, row) + (x + part.left), from + part.left, bytes);
    }
}

// Each run is cut to the visible columns and copied in one piece. Rows above
// the screen are skipped at once; from the first visible row on the stream
// is read in order.
void drawRuns(const Sprite& sprite, int32_t x, int32_t y) {
    PictureArea part{};
    if (!findVisible(sprite.picture, x, y, part)) {
        return;
    }
    const uint32_t* stream = sprite.runs.data() + sprite.rowStart[part.top];
    for (int32_t row = part.top; row < part.bottom; ++row) {
        uint32_t* to = screenRow(y, row);
        for (uint32_t runs = *stream++; runs > 0; --runs) {
            const int32_t column = static_cast<int32_t>(*stream >> 16);
            const int32_t length = static_cast<int32_t>(*stream & 0xFFFFu);
            const uint32_t* from = stream + 1;
            stream += 1 + length;
            const int32_t first = std::max(column, part.left);
            const int32_t last = std::min(column + length, part.right);
            if (first < last) {
                std::memcpy(to + (x + first), from + (first - column),
                            static_cast<size_t>(last - first) * sizeof(uint32_t));
            }
        }
    }
}

// Calls take(from, to) for each span of columns from..to - 1 of screen row
// `row`, cut to the clip, that a keyed draw of the sprite at (x, y) leaves
// as they are: the whole row where the sprite has no row, else the columns
// beside the sprite and its gaps. No sprite covers nothing.
template <typename Take>
void forEachUncovered(const Sprite* sprite, int32_t x, int32_t y, int32_t row, Take take) {
    const auto cut = [&take](int64_t from, int64_t to) {
        from = std::max<int64_t>(from, clip.left);
        to = std::min<int64_t>(to, clip.right);
        if (from < to) {
            take(static_cast<int32_t>(from), static_cast<int32_t>(to));
        }
    };
    const int64_t spriteRow = int64_t{row} - y;
    if (sprite == nullptr || spriteRow < 0 || spriteRow >= sprite->picture.height) {
        cut(clip.left, clip.right);
        return;
    }
    cut(clip.left, x);
    if (sprite->keyed) {
        const Gap* gap = sprite->gaps.data() + sprite->gapStart[spriteRow];
        const Gap* last = sprite->gaps.data() + sprite->gapStart[spriteRow + 1];
        for (; gap != last; ++gap) {
            cut(int64_t{x} + gap->first, int64_t{x} + gap->end);
        }
    }
    cut(int64_t{x} + sprite->picture.width, clip.right);
}

const Sprite* spriteOf(int32_t number) {
    auto found = sprites.find(number);
    return found == sprites.end() ? nullptr : &found->second;
}

// The inked rectangle grown by the run of columns first..end - 1 of row y.
void inkRun(PictureArea& inked, int32_t first, int32_t end, int32_t y) {
    const PictureArea run{first, y, end, y + 1};
    inked = isEmpty(inked) ? run : joined(inked, run);
}

void encodeRow(Sprite& sprite, const uint32_t* row, int32_t y, uint32_t key) {
    const size_t count = sprite.runs.size();
    sprite.runs.push_back(0);
    const int32_t width = sprite.picture.width;
    int32_t x = 0;
    while (x < width) {
        const int32_t gap = x;
        while (x < width && row[x] == key) {
            ++x;
        }
        if (x > gap) {
            sprite.gaps.push_back({static_cast<uint16_t>(gap), static_cast<uint16_t>(x)});
        }
        const int32_t start = x;
        while (x < width && row[x] != key) {
            ++x;
        }
        if (x > start) {
            inkRun(sprite.inked, start, x, y);
            sprite.runs[count] += 1;
            sprite.runs.push_back(static_cast<uint32_t>(start) << 16 |
                                  static_cast<uint32_t>(x - start));
            sprite.runs.insert(sprite.runs.end(), row + start, row + x);
        }
    }
}

void encodeRuns(Sprite& sprite, uint32_t key) {
    const Picture& picture = sprite.picture;
    sprite.runs.clear();
    sprite.rowStart.clear();
    sprite.rowStart.reserve(static_cast<size_t>(picture.height));
    sprite.gaps.clear();
    sprite.gapStart.clear();
    sprite.gapStart.reserve(static_cast<size_t>(picture.height) + 1);
    sprite.inked = {};
    for (int32_t y = 0; y < picture.height; ++y) {
        sprite.rowStart.push_back(static_cast<uint32_t>(sprite.runs.size()));
        sprite.gapStart.push_back(static_cast<uint32_t>(sprite.gaps.size()));
        encodeRow(sprite, picture.pixels.data() + static_cast<size_t>(y) * picture.width, y, key);
    }
    sprite.gapStart.push_back(static_cast<uint32_t>(sprite.gaps.size()));
    sprite.keyed = true;
}

void store(int32_t number, Picture&& picture) {
    Sprite& sprite = sprites[number];
    sprite = Sprite{};
    sprite.picture = std::move(picture);
}

PictureArea wholeOf(const Picture& picture) {
    return {0, 0, picture.width, picture.height};
}

// A rectangle of a sprite drawn at (x, y), cut to the screen.
PictureArea coverOnScreen(const PictureArea& part, int32_t x, int32_t y) {
    const int64_t left = std::max<int64_t>(int64_t{x} + part.left, 0);
    const int64_t top = std::max<int64_t>(int64_t{y} + part.top, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + part.right, ScreenWidth);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + part.bottom, ScreenHeight);
    if (left >= right || top >= bottom) {
        return {};
    }
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
            static_cast<int32_t>(bottom)};
}

bool liesOnScreen(int32_t x, int32_t y, int32_t w, int32_t h) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && int64_t{x} + w <= ScreenWidth &&
           int64_t{y} + h <= ScreenHeight;
}

} // namespace

void loadSpriteImage(int32_t number, const uint8_t* image, size_t size) {
    state.drawing.pictureVersion++;
    sprites.erase(number);
    Picture picture;
    if (decodeBmp(image, size, picture)) {
        store(number, std::move(picture));
    }
}

void setSpriteKeyColour(int32_t number, uint32_t colour) {
    state.drawing.pictureVersion++;
    auto found = sprites.find(number);
    if (found != sprites.end()) {
        encodeRuns(found->second, colour & 0xFFFFFFu);
    }
}

void grabSprite(int32_t number, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!liesOnScreen(x, y, w, h)) {
        return;
    }
    state.drawing.pictureVersion++;
    Picture picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int32_t row = 0; row < h; ++row) {
        const uint32_t* from = screenRow(y, row) + x;
        std::copy(from, from + w, picture.pixels.begin() + static_cast<ptrdiff_t>(row) * w);
    }
    store(number, std::move(picture));
}

void drawSprite(int32_t number, int32_t x, int32_t y) {
    state.drawing.pictureVersion++;
    if (const Sprite* sprite = spriteOf(number)) {
        drawOpaque(sprite->picture, x, y);
    }
}

void drawSpriteKeyed(int32_t number, int32_t x, int32_t y) {
    state.drawing.pictureVersion++;
    const Sprite* sprite = spriteOf(number);
    if (sprite == nullptr) {
        return;
    }
    if (sprite->keyed) {
        drawRuns(*sprite, x, y);
    } else {
        drawOpaque(sprite->picture, x, y);
    }
}

void clearAroundSprite(int32_t number, int32_t x, int32_t y, uint32_t colour) {
    state.drawing.pictureVersion++;
    colour &= 0xFFFFFFu;
    const Sprite* sprite = spriteOf(number);
    for (int32_t row = clip.top; row < clip.bottom; ++row) {
        uint32_t* to = screenRow(0, row);
        forEachUncovered(sprite, x, y, row, [&](int32_t from, int32_t end) {
            std::fill(to + from, to + end, colour);
        });
    }
}

void drawSpriteAround(int32_t number, int32_t x, int32_t y, int32_t cover, int32_t coverX,
                      int32_t coverY) {
    state.drawing.pictureVersion++;
    const Sprite* sprite = spriteOf(number);
    PictureArea part{};
    if (sprite == nullptr || !findVisible(sprite->picture, x, y, part)) {
        return;
    }
    const Sprite* over = spriteOf(cover);
    const int32_t left = x + part.left; // the screen columns the sprite shows on
    const int32_t right = x + part.right;
    for (int32_t row = part.top; row < part.bottom; ++row) {
        uint32_t* to = screenRow(y, row);
        const uint32_t* from =
            sprite->picture.pixels.data() + static_cast<ptrdiff_t>(row) * sprite->picture.width;
        forEachUncovered(over, coverX, coverY, y + row, [&](int32_t first, int32_t end) {
            first = std::max(first, left);
            end = std::min(end, right);
            if (first < end) {
                std::memcpy(to + first, from + (first - x),
                            static_cast<size_t>(end - first) * sizeof(uint32_t));
            }
        });
    }
}

void discardSprites() {
    state.drawing.pictureVersion++;
    sprites.clear();
}

void clipTo(const PictureArea& area) {
    clip = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, ScreenWidth),
            std::min(area.bottom, ScreenHeight)};
}

void clipToScreen() {
    clip = WholeScreen;
}

PictureArea keyedCover(int32_t number, int32_t x, int32_t y) {
    const Sprite* sprite = spriteOf(number);
    if (sprite == nullptr) {
        return {};
    }
    return coverOnScreen(sprite->keyed ? sprite->inked : wholeOf(sprite->picture), x, y);
}

PictureArea wholeCover(int32_t number, int32_t x, int32_t y) {
    const Sprite* sprite = spriteOf(number);
    return sprite == nullptr ? PictureArea{} : coverOnScreen(wholeOf(sprite->picture), x, y);
}

} // namespace draw
