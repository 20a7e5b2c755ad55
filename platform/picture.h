// The size of the game's picture: the one number every backend, the
// drawing and the page's script take it from.
#pragma once

#include <cstdint>

namespace platform {

constexpr int32_t PictureWidth = 640;
constexpr int32_t PictureHeight = 480;

} // namespace platform
