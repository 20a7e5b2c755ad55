#include "tests/support/rules_start_state.h"

#include "game/state.h"

namespace test_support {

void restoreRulesStartState() {
    game::state = game::State{};
}

} // namespace test_support
