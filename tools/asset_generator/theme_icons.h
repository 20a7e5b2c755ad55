// The game's icon for the desktop's icon theme and for the installed web
// page: PNG files with an alpha channel, one for each size asked for.
#pragma once

#include <array>

#include "tools/asset_generator/file_images.h"

namespace art {

constexpr std::array<int, 4> themeIconSizes{32, 64, 128, 256};
// The sizes a web app's manifest asks for.
constexpr std::array<int, 2> webIconSizes{192, 512};
constexpr int maskableIconSize = 512;

// The PNG file image of the icon at size x size pixels.
Bytes encodeThemeIcon(int size);
// The icon for a home screen that cuts it to its own shape: an opaque
// square of the page's colour with the gem inside the middle circle of 80 %
// of its width, which every cut keeps.
Bytes encodeMaskableIcon(int size);

} // namespace art
