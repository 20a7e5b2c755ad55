// The game's icon for the desktop's icon theme: PNG files with an alpha
// channel, one for each size the theme holds.
#pragma once

#include <array>

#include "tools/asset_generator/file_images.h"

namespace art {

constexpr std::array<int, 4> themeIconSizes{32, 64, 128, 256};

// The PNG file image of the icon at size x size pixels.
Bytes encodeThemeIcon(int size);

} // namespace art
