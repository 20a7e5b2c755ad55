// A picture of the game read from the screen: 640 x 480 pixels, or the size
// of the window's picture area at the display's scale, three bytes each
// (red, green, blue), as ImageMagick writes it in its raw "rgb" form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace screen_picture {

// The pixels as 0x00RRGGBB, row by row, or nothing when the file is not a
// whole picture.
std::vector<uint32_t> read(const char* path, size_t pixelCount);
std::vector<uint32_t> read(const char* path);

} // namespace screen_picture
