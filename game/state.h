// The rules' procedures on their records: the new game's reset and the
// small block operations that the reset and the turn cycle share.
#pragma once

#include "state/state.h"

namespace game {

void newGameReset();
void resetBlockPosition();
void emptyFallingBlock();
void emptyBothBlocks();
// While paused the rules see no move, turn or drop: the frame loop clears
// these latches before the turn step; start and pause keep their values.
void clearPlayLatchesWhilePaused();
void rollNextBlock();
void promoteNextBlock();

} // namespace game
