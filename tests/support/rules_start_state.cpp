#include "tests/support/rules_start_state.h"

#include <cstring>
#include <iterator>

#include "game/particles.h"
#include "game/state.h"

namespace test_support {

namespace {

int32_t* const counterRecords[] = {
    &game::GamePhase,      &game::SoundCue,       &game::score,     &game::pendingScore,
    &game::hiScore,        &game::gemsCleared,    &game::level,     &game::levelProgress,
    &game::chainCount,     &game::clearPoints,    &game::lockTimer, &game::busy,
    &game::rotationFrames, &game::rotationColumn, &game::paused,    &game::soundOn,
};

// A copy of every record, taken before any test runs: the records' own
// declarations are the only place their start values are written.
struct RulesRecords {
    int32_t wellGrid[game::WellColumns][game::WellRows + 1];
    int32_t matchMarks[game::WellColumns][game::WellRows];
    int32_t slideOffsets[game::WellColumns][game::WellRows];
    game::FallingBlockRecord fallingBlock;
    game::NextBlockRecord nextBlock;
    game::ControlLatchRecord controlLatches;
    game::ParticleListRecord particleList;
    int32_t counters[std::size(counterRecords)];
};

RulesRecords capture() {
    RulesRecords saved{};
    std::memcpy(saved.wellGrid, game::WellGrid, sizeof saved.wellGrid);
    std::memcpy(saved.matchMarks, game::MatchMarks, sizeof saved.matchMarks);
    std::memcpy(saved.slideOffsets, game::SlideOffsets, sizeof saved.slideOffsets);
    saved.fallingBlock = game::FallingBlock;
    saved.nextBlock = game::NextBlock;
    saved.controlLatches = game::ControlLatches;
    saved.particleList = game::ParticleList;
    for (size_t i = 0; i < std::size(counterRecords); ++i) {
        saved.counters[i] = *counterRecords[i];
    }
    return saved;
}

const RulesRecords startState = capture();

} // namespace

void restoreRulesStartState() {
    std::memcpy(game::WellGrid, startState.wellGrid, sizeof startState.wellGrid);
    std::memcpy(game::MatchMarks, startState.matchMarks, sizeof startState.matchMarks);
    std::memcpy(game::SlideOffsets, startState.slideOffsets, sizeof startState.slideOffsets);
    game::FallingBlock = startState.fallingBlock;
    game::NextBlock = startState.nextBlock;
    game::ControlLatches = startState.controlLatches;
    game::ParticleList = startState.particleList;
    for (size_t i = 0; i < std::size(counterRecords); ++i) {
        *counterRecords[i] = startState.counters[i];
    }
}

} // namespace test_support
