#include "present/picture_changes.h"

#include <algorithm>
#include <cstdint>

namespace present {

namespace {

using platform::PictureArea;
using platform::PictureChanges;

int32_t right(const PictureArea& a) {
    return a.x + a.width;
}

int32_t bottom(const PictureArea& a) {
    return a.y + a.height;
}

// Overlapping or side by side: one area holds both with nothing between.
bool meet(const PictureArea& a, const PictureArea& b) {
    return a.x <= right(b) && b.x <= right(a) && a.y <= bottom(b) && b.y <= bottom(a);
}

PictureArea joined(const PictureArea& a, const PictureArea& b) {
    const int32_t x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(right(a), right(b)) - x, std::max(bottom(a), bottom(b)) - y};
}

int64_t size(const PictureArea& a) {
    return int64_t{a.width} * a.height;
}

void removeArea(PictureChanges& changes, int32_t n) {
    changes.areas[n] = changes.areas[changes.count - 1];
    changes.count--;
}

// The area whose join with `area` adds least to the picture's changes.
int32_t closestArea(const PictureChanges& changes, const PictureArea& area) {
    int32_t closest = 0;
    int64_t least = INT64_MAX;
    for (int32_t n = 0; n < changes.count; n++) {
        const int64_t growth = size(joined(changes.areas[n], area)) - size(changes.areas[n]);
        if (growth < least) {
            least = growth;
            closest = n;
        }
    }
    return closest;
}

void changedBetween(PictureChanges& changes, const Placed& before, const Placed& now) {
    if (before == now) {
        return;
    }
    if (before.sprite != NoSprite) {
        addChange(changes, before.cover);
    }
    if (now.sprite != NoSprite) {
        addChange(changes, now.cover);
    }
}

} // namespace

// A joined area may now meet others, so it is added again until it meets
// none.
void addChange(PictureChanges& changes, const PictureArea& area) {
    if (changes.whole || area.width <= 0 || area.height <= 0) {
        return;
    }
    PictureArea grown = area;
    for (int32_t n = 0; n < changes.count;) {
        if (meet(changes.areas[n], grown)) {
            grown = joined(changes.areas[n], grown);
            removeArea(changes, n);
            n = 0;
        } else {
            n++;
        }
    }
    if (changes.count == platform::MaxChangedAreas) {
        const int32_t n = closestArea(changes, grown);
        grown = joined(changes.areas[n], grown);
        removeArea(changes, n);
        addChange(changes, grown);
        return;
    }
    changes.areas[changes.count++] = grown;
}

void findChanges(const Scene& before, const Scene& now, PictureChanges& changes) {
    for (int32_t n = 0; n < 2; n++) {
        changedBetween(changes, before.sky[n], now.sky[n]);
    }
    for (int32_t n = 0; n < KeyedPlaces; n++) {
        changedBetween(changes, before.keyed[n], now.keyed[n]);
    }
}

void addChanges(PictureChanges& changes, const PictureChanges& more) {
    if (more.whole) {
        changes = PictureChanges{};
        return;
    }
    for (int32_t n = 0; n < more.count; n++) {
        addChange(changes, more.areas[n]);
    }
}

} // namespace present
