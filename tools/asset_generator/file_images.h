// The byte layouts of the game's picture and sound files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/indexed_picture.h"

namespace art {

using Bytes = std::vector<uint8_t>;

// An uncompressed, bottom-up, 8-bit palettised BMP with a 256-entry palette.
Bytes encodeBmp(const IndexedPicture& picture);
// Reads back what encodeBmp writes; throws on anything else.
IndexedPicture decodeBmp(const Bytes& file);

// Unsigned 8-bit mono PCM: "fmt " first, "data" (padded to an even length),
// then a "LIST"/"INFO" chunk of 66 bytes holding one text tag.
Bytes encodeWav(int sampleRate, const std::vector<uint8_t>& samples);

} // namespace art
