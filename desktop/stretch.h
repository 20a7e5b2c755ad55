// The picture stretched over the whole desktop, or over a window's picture
// area at the display's scale: every picture pixel first becomes the largest
// whole number of pixels that fits both axes, and only the rest of the way
// to the size asked for is smoothed, each axis on its own.
// Pixels are 0x00RRGGBB, row after row.
#pragma once

#include <cstdint>

#include "platform/picture.h"

namespace desktop {

using platform::PictureHeight;
using platform::PictureWidth;

// Works out, once per size, which picture pixels every desktop
// column and row reads and how they are mixed.
void prepareStretch(int32_t width, int32_t height);

// The whole desktop picture; target is its top-left pixel.
void stretchPicture(const uint32_t* picture, uint32_t* target, int32_t targetPitchPixels);

// Desktop rows firstRow to firstRow + rowCount - 1 only, so that a frame can
// be stretched in bands; target is still the top-left pixel of the whole
// desktop picture. Rows outside the desktop are left alone. Every call reads
// the picture afresh, so a band may stretch again up to two picture rows
// that the band above it stretched already.
void stretchRows(const uint32_t* picture, uint32_t* target, int32_t targetPitchPixels,
                 int32_t firstRow, int32_t rowCount);

// The part of the desktop picture that reads any pixel of the picture's
// area: where a picture differs from the last one stretched only inside the
// area, stretching this part's rows again brings the desktop picture up to
// date. Whole desktop rows, as a row is stretched across the whole desktop;
// empty where no desktop row reads the area.
platform::PictureArea areaReading(const platform::PictureArea& area);

} // namespace desktop
