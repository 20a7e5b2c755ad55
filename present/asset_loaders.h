// How a sheet picture becomes its numbered cells; the loaders of the
// catalogue use it for the gems and the digits.
#pragma once

#include <cstdint>

#include "assets/embedded.h"

namespace present {

// Sprites base .. base + cells - 1, cut side by side from the sheet's top
// row of cells, each keyed on the key colour.
void cutSheet(int32_t base, const assets::FileImage& sheet, int32_t cellWidth, int32_t cellHeight,
              int32_t cells);

} // namespace present
