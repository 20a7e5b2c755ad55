#include "present/picture_changes.h"

#include <cstdint>

namespace present {

namespace {

using platform::PictureArea;
using platform::PictureChanges;

int64_t size(const PictureArea& a) {
    return int64_t{widthOf(a)} * heightOf(a);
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

// A joined area may now touch others, so it is added again until it touches
// none.
void addChange(PictureChanges& changes, const PictureArea& area) {
    if (changes.whole || isEmpty(area)) {
        return;
    }
    PictureArea grown = area;
    for (int32_t n = 0; n < changes.count;) {
        if (touch(changes.areas[n], grown)) {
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
