#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/asset_generator/backdrop_parts.h"
#include "tools/asset_generator/gem_shape.h"
#include "tools/asset_generator/lettering.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/scene_geometry.h"

namespace art {

namespace {

constexpr float labelHeight = 12;
constexpr float labelSpacing = 1.5f;

struct Label {
    const char* text;
    int top; // the label's outline spans top..top + 13
};

constexpr Label labels[] = {
    {"HISCORE", 60}, {"NEXT", 214}, {"SCORE", 285}, {"GEMS", 345}, {"LEVEL", 405}};

// The joints between the four cells of the slot, where gem outlines meet.
bool onSlotSeam(int x, int y) {
    for (const int cx : {0, 32}) {
        for (const int cy : {0, 32}) {
            if (onGemOutline(x - cx, y - cy)) {
                return true;
            }
        }
    }
    return false;
}

// The slot of the next-block preview: four gem cells sunk into the wall.
void paintRecess(Canvas& canvas) {
    Mask slot(canvas.width, canvas.height);
    for (int y = previewRecess.top; y <= previewRecess.bottom; ++y) {
        for (int x = previewRecess.left; x <= previewRecess.right; ++x) {
            for (const int cx : {0, 32}) {
                for (const int cy : {0, 32}) {
                    if (inGem(x - previewRecess.left - cx, y - previewRecess.top - cy)) {
                        slot.set(x, y);
                    }
                }
            }
        }
    }
    const std::vector<float> depth = distanceInside(slot);
    const Mask rim = outerRing(slot);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (rim.at(x, y)) {
                // The wall's edge around the slot: lit below and to the right.
                const bool lit = slot.at(x - 1, y) || slot.at(x, y - 1) || slot.at(x - 1, y - 1);
                canvas.paint(x, y, lit ? rgb(196, 196, 198) : rgb(118, 118, 122));
            } else if (slot.at(x, y)) {
                const float d = depth[size_t(y) * canvas.width + x];
                // Shadow falls from the upper left edge into the slot.
                const bool shadowed =
                    !slot.at(x - 3, y) || !slot.at(x, y - 3) || !slot.at(x - 2, y - 2);
                float v = shadowed ? 44 : 64 + std::min(d, 8.0f);
                if (onSlotSeam(x - previewRecess.left, y - previewRecess.top)) {
                    v -= 8;
                }
                canvas.paint(x, y, rgb(v, v, v + 3));
            }
        }
    }
}

// An engraved line: a dark cut with a lit lower lip.
void paintGroove(Canvas& canvas, int left, int right, int y) {
    for (int x = left; x <= right; ++x) {
        canvas.paint(x, y, rgb(108, 108, 112));
        canvas.paint(x, y + 1, rgb(186, 186, 190));
    }
}

void paintOrnament(Canvas& canvas, int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const int d = std::abs(dx) * 2 / 3 + std::abs(dy);
            if (d == 4) {
                canvas.paint(cx + dx, cy + dy,
                             dy < 0 || (dy == 0 && dx < 0) ? rgb(108, 108, 112)
                                                           : rgb(186, 186, 190));
            } else if (d < 3) {
                canvas.paint(cx + dx, cy + dy, d < 1 ? rgb(176, 176, 180) : rgb(128, 128, 134));
            }
        }
    }
}

// A smooth stone tablet set on the wall, on which the labels are painted and
// the numbers shown.
void paintTablet(Canvas& canvas) {
    constexpr Box tablet{436, 46, 616, 466};
    constexpr int bevel = 4;
    for (int y = tablet.top; y <= tablet.bottom; ++y) {
        for (int x = tablet.left; x <= tablet.right; ++x) {
            const int fromLeft = x - tablet.left, fromTop = y - tablet.top;
            const int fromRight = tablet.right - x, fromBottom = tablet.bottom - y;
            const int edge = std::min({fromLeft, fromTop, fromRight, fromBottom});
            float v = 150 + (fractalNoise(float(x), float(y), 24, 211, 3) - 0.5f) * 10 +
                      (latticeValue(x, y, 213) - 0.5f) * 5;
            if (edge == 0) {
                v = 70;
            } else if (edge < bevel) {
                const bool lit = (fromLeft == edge || fromTop == edge) &&
                                 !(fromBottom == edge || fromRight == edge);
                v = lit ? 196 - float(edge) * 6 : 104 + float(edge) * 6;
            }
            canvas.paint(x, y, rgb(v, v, v + 3));
        }
    }
    paintGroove(canvas, tablet.left + 10, tablet.right - 10, 121);
    paintGroove(canvas, tablet.left + 10, tablet.right - 10, 256);
    paintOrnament(canvas, panelCentre, 122);
    paintOrnament(canvas, panelCentre, 257);
}

} // namespace

void paintPanel(Canvas& canvas) {
    paintTablet(canvas);
    for (const Label& label : labels) {
        Mask strokes(canvas.width, canvas.height);
        const float width = textWidth(label.text, labelHeight, labelSpacing);
        drawText(strokes, label.text, std::round(panelCentre - width / 2), float(label.top + 1),
                 labelHeight, labelSpacing);
        const Bounds ink = boundsOf(strokes);
        if (ink.top - 1 != label.top || ink.bottom + 1 != label.top + 13) {
            throw std::logic_error(std::string("label out of its rows: ") + label.text);
        }
        paintLettering(canvas, strokes);
    }
    paintRecess(canvas);
}

} // namespace art
