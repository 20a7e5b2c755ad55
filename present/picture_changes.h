// Where one frame's picture differs from the one before, found from their
// scenes and gathered into a few areas.
#pragma once

#include "platform/picture.h"
#include "present/scene.h"

namespace present {

// Adds the area to the changes, joined with every area it overlaps or
// touches; when there is no room left, with the one it grows least.
void addChange(platform::PictureChanges& changes, const platform::PictureArea& area);
// Every area where a sprite of `before` and one of `now` differ: where the
// old one was and where the new one is. Elsewhere both frames draw the same
// sprites in the same order, so their pictures are the same.
void findChanges(const Scene& before, const Scene& now, platform::PictureChanges& changes);
// The changes of `more` added to `changes`.
void addChanges(platform::PictureChanges& changes, const platform::PictureChanges& more);

} // namespace present
