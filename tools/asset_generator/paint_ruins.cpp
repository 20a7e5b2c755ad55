#include <algorithm>
#include <cmath>

#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/ruins.h"

namespace art {

namespace {

constexpr int tierHeight = 22;
constexpr int tiers = 6;
constexpr int pyramidCentre = 346;
constexpr int stairHalfWidth = 12;

int tierLeft(int tier) {
    return 246 + 14 * tier;
}
int tierRight(int tier) {
    return 2 * pyramidCentre - tierLeft(tier);
}
int tierTop(int tier) {
    return pyramidBase - tierHeight * (tier + 1);
}

Rgb stone(float v, float warmth = 0) {
    return rgb(v + warmth, v + warmth * 0.5f, v - warmth * 0.3f);
}

// Moss and weathering, heavier low down and on ledges.
Rgb weather(Rgb c, int x, int y, float amount) {
    const float n = fractalNoise(float(x), float(y), 10, 301, 3);
    if (n > 0.7f - amount * 0.08f) {
        return mix(c, rgb(76, 110, 58), 0.55f);
    }
    if (n < 0.22f) {
        return scale(c, 0.9f);
    }
    return c;
}

Rgb tierPixel(int tier, int x, int y) {
    const int top = tierTop(tier);
    const int row = y - top;
    const int left = tierLeft(tier);
    const int right = tierRight(tier);
    const float grain = (latticeValue(x, y, 77) - 0.5f) * 10;
    if (row < 3) {
        return weather(stone(row == 2 ? 150 : 182 + grain, 6), x, y, 1.0f);
    }
    float v = 128 + grain;
    const int course = (row - 3) / 6;
    if ((row - 3) % 6 == 5) {
        v = 92;
    } else if ((x + course * 9 + tier * 5) % 18 == 0) {
        v = 100;
    }
    if (x < left + 7) {
        v += 26; // the sunlit flank
    } else if (x > right - 7) {
        v -= 34; // the flank in shadow
    } else if (row < 6) {
        v -= 16; // shadow under the ledge above
    }
    return weather(stone(v, 4), x, y, float(tiers - tier) / tiers);
}

Rgb stairPixel(int x, int y) {
    const int dx = x - pyramidCentre;
    if (std::abs(dx) >= stairHalfWidth - 2) {
        const float v = dx < 0 ? 170 : 96;
        return stone(v, 4);
    }
    const int step = y % 4;
    const float v = step == 0 ? 196 : (step == 3 ? 104 : 150 - float(dx) * 0.8f);
    return weather(stone(v, 4), x, y, 0.3f);
}

Rgb templePixel(int x, int y) {
    if (y < 172) {
        // The roof and its crest.
        const float v = (y < 166 ? 150 : (y == 171 ? 100 : 176)) - (x > 360 ? 30 : 0);
        return stone(v, 6);
    }
    if (x >= 339 && x <= 353 && y >= 180) {
        return y < 183 ? rgb(44, 40, 40) : rgb(16, 14, 18); // the doorway
    }
    float v = 140 + (latticeValue(x, y, 79) - 0.5f) * 10;
    if ((y - 172) % 6 == 5) {
        v = 100;
    }
    if (x < 330) {
        v += 22;
    } else if (x > 362) {
        v -= 32;
    }
    return weather(stone(v, 5), x, y, 0.2f);
}

bool inTemple(int x, int y) {
    return (x >= 324 && x <= 368 && y >= 172 && y < tierTop(tiers - 1)) ||
           (x >= 320 && x <= 372 && y >= 166 && y < 172) ||
           (x >= 334 && x <= 358 && y >= 158 && y < 166);
}

} // namespace

void paintPyramid(Canvas& canvas, const Mask& clip) {
    Mask shape(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            bool inside = inTemple(x, y);
            for (int tier = 0; tier < tiers && !inside; ++tier) {
                inside = y >= tierTop(tier) && y < tierTop(tier) + tierHeight &&
                         x >= tierLeft(tier) && x <= tierRight(tier);
            }
            inside = inside || (std::abs(x - pyramidCentre) < stairHalfWidth &&
                                y >= tierTop(tiers - 1) && y < pyramidBase);
            shape.set(x, y, inside);
        }
    }
    const Mask outline = outerRing(shape);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (!clip.at(x, y)) {
                continue;
            }
            if (outline.at(x, y)) {
                canvas.paint(x, y, rgb(26, 28, 30));
            } else if (shape.at(x, y)) {
                if (inTemple(x, y)) {
                    canvas.paint(x, y, templePixel(x, y));
                } else if (std::abs(x - pyramidCentre) < stairHalfWidth) {
                    canvas.paint(x, y, stairPixel(x, y));
                } else {
                    const int tier = std::min(tiers - 1, (pyramidBase - 1 - y) / tierHeight);
                    canvas.paint(x, y, tierPixel(tier, x, y));
                }
            }
        }
    }
}

namespace {

constexpr float walk = 12; // depth of the walkway seen from above
constexpr float side = 18; // height of the ramp's front face

} // namespace

float rampTop(float x) {
    return 404 - (x - 20) * 0.40f;
}
float rampBottom(float x) {
    return rampTop(x) + walk + side + 1;
}

void paintRamp(Canvas& canvas, const Mask& clip) {
    for (int x = 0; x <= int(rampEnd); ++x) {
        const float top = rampTop(float(x));
        for (int y = int(top) - 1; y <= int(top + walk + side) + 1; ++y) {
            if (!clip.at(x, y)) {
                continue;
            }
            const float r = float(y) - top;
            const float grain = (latticeValue(x, y, 83) - 0.5f) * 10;
            Rgb c;
            if (r < 0 || r > walk + side || x == int(rampEnd)) {
                c = rgb(24, 26, 28);
            } else if (r < 1) {
                c = stone(200, 6);
            } else if (r < walk) {
                // Slabs across the walkway, lit from above.
                const bool seam = int(float(x) + r * 0.6f) % 16 == 0;
                c = stone(seam ? 132 : 170 + grain - r * 1.5f, 6);
            } else if (r < walk + 1) {
                c = stone(96, 4);
            } else {
                const int course = int((r - walk - 1) / 5);
                const bool seam = int(r - walk - 1) % 5 == 4 || (x + course * 11) % 22 == 0;
                c = stone(seam ? 84 : 116 + grain - (r - walk) * 1.2f, 4);
            }
            canvas.paint(x, y, weather(c, x, y, 0.6f));
        }
    }
}

} // namespace art
