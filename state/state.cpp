#include "state/state.h"

State state;
