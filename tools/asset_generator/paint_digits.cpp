#include <stdexcept>

#include "tools/asset_generator/lettering.h"
#include "tools/asset_generator/pictures.h"

namespace art {

namespace {

constexpr int cellWidth = 32;
constexpr int cellHeight = 34;
constexpr float capHeight = 29;
constexpr float capTop = 2;

} // namespace

Canvas paintDigitSheet() {
    Canvas sheet(10 * cellWidth, cellHeight, rgb(255, 0, 255), true);
    Mask strokes(sheet.width, sheet.height);
    for (int digit = 0; digit < 10; ++digit) {
        const char glyph = char('0' + digit);
        const float x = float(cellWidth * digit) + (cellWidth - glyphWidth(glyph, capHeight)) / 2;
        Mask one(sheet.width, sheet.height);
        drawGlyph(one, glyph, x, capTop, capHeight);
        for (int py = 0; py < one.height; ++py) {
            for (int px = 0; px < one.width; ++px) {
                if (one.at(px, py) && (px < cellWidth * digit + 1 || px > cellWidth * digit + 30 ||
                                       py < 1 || py > cellHeight - 2)) {
                    throw std::logic_error("a digit leaves room for its outline in its cell");
                }
            }
        }
        strokes = unite(strokes, one);
    }
    paintLettering(sheet, strokes);
    return sheet;
}

} // namespace art
