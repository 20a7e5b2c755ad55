// The rules' records as the program starts with them, for tests that need a
// fresh game after another test has played.
#pragma once

namespace test_support {

// Every record of the rules back to the value it was declared with: one
// assignment of a fresh state.
void restoreRulesStartState();

} // namespace test_support
