#include "tests/support/rules_start_state.h"

#include "game/state.h"

namespace test_support {

void restoreRulesStartState() {
    state.game = game::Rules{};
}

} // namespace test_support
