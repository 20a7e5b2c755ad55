// The game's side of window.glintfallProbe(): its phase and counters, read
// when the page asks for them. Nothing here writes the game.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "game/state.h"
#include "state/state.h"

extern "C" void glintfall_reportGame(int32_t phase, int32_t score, int32_t pendingScore,
                                     int32_t hiScore, int32_t gemsCleared, int32_t level,
                                     int32_t levelProgress, int32_t paused, int32_t soundOn,
                                     int32_t windowedMode, int32_t blockX, int32_t blockTargetX,
                                     int32_t blockY, const int32_t* blockGems,
                                     const int32_t* nextGems, int32_t gemsInWell);

namespace {

int32_t countGemsInWell() {
    int32_t gems = 0;
    for (int32_t c = 0; c < game::WellColumns; ++c) {
        for (int32_t r = 0; r < game::WellRows; ++r) {
            gems += state.game.WellGrid[c][r] > game::Empty ? 1 : 0;
        }
    }
    return gems;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void glintfallReportGame() {
    const game::FallingBlockRecord& f = state.game.FallingBlock;
    const game::NextBlockRecord& n = state.game.NextBlock;
    const int32_t blockGems[4] = {f.topLeft, f.topRight, f.bottomRight, f.bottomLeft};
    const int32_t nextGems[4] = {n.topLeft, n.topRight, n.bottomRight, n.bottomLeft};
    glintfall_reportGame(state.game.GamePhase, state.game.score, state.game.pendingScore,
                         state.game.hiScore, state.game.gemsCleared, state.game.level,
                         state.game.levelProgress, state.game.paused, state.game.soundOn,
                         state.shell.windowedMode ? 1 : 0, f.x, f.targetX, f.y, blockGems, nextGems,
                         countGemsInWell());
}
