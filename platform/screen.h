// Showing the game's finished picture in the window.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace platform {

// The screen of the window open now: the picture over the client area below
// the menu bar, stretched when the area is larger than the picture.
void openScreen();
// Takes the finished picture (PictureWidth x PictureHeight pixels,
// 0x00RRGGBB, rows one after the other) and readies it for showing; a
// platform may do its scaling here, while the frame waits for its turn.
// `changes` tells where it differs from the picture staged before, so that
// a platform may look at, copy and show only those parts; one that keeps
// nothing between pictures may take the whole picture every time.
// The platform may read the picture again at every flip until the next
// stageScreen, so the caller leaves it as it is until then; a platform that
// needs no copy of it makes none.
void stageScreen(const uint32_t* picture, const PictureChanges& changes);
// Shows the picture staged last.
void flipScreen();

} // namespace platform
