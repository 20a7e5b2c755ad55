// The game's pictures and sounds, built into the program as complete BMP and
// WAV file images.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

struct FileImage {
    const uint8_t* data;
    size_t size;
};

extern const FileImage skyBmp;
extern const FileImage backdropBmp;
extern const FileImage foregroundBmp;
extern const FileImage gemsBmp;
extern const FileImage digitsBmp;
extern const FileImage iconBmp;
extern const FileImage explosionWav;
extern const FileImage impact1Wav;
extern const FileImage impact2Wav;
extern const FileImage impact3Wav;
extern const FileImage matchWav;
// The menu bar's outline font, a TrueType file image (DejaVu Sans), in the
// desktop game alone (assets_font).
extern const FileImage menuFontTtf;

} // namespace assets
