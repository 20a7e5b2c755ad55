#include "tools/asset_generator/theme_icons.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/pictures.h"
#include "tools/docs_renderer/png_file.h"

namespace art {

namespace {

constexpr int subpixels = 4;

uint8_t sample(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Each icon pixel is the mean of its painted subpixels, and as opaque as the
// share of them that is painted: the gem's edges come out smooth.
std::vector<uint8_t> reduceToRgba(const Canvas& canvas, int size) {
    std::vector<uint8_t> samples;
    samples.reserve(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgb sum{};
            int painted = 0;
            for (int sy = y * subpixels; sy < (y + 1) * subpixels; ++sy) {
                for (int sx = x * subpixels; sx < (x + 1) * subpixels; ++sx) {
                    if (!canvas.isKey(sx, sy)) {
                        const Rgb c = canvas.at(sx, sy);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++painted;
                    }
                }
            }
            const Rgb mean = painted == 0 ? Rgb{} : scale(sum, 1.0f / float(painted));
            samples.insert(samples.end(),
                           {sample(mean.r), sample(mean.g), sample(mean.b),
                            sample(255.0f * float(painted) / (subpixels * subpixels))});
        }
    }
    return samples;
}

// The page's background colour.
constexpr uint8_t ground[3] = {0x2b, 0x2d, 0x30};

std::vector<uint8_t> themeIconRgba(int size) {
    return reduceToRgba(paintThemeIcon(size, subpixels), size);
}

// The gem laid over the ground at (at, at), blended by its opacity.
std::vector<uint8_t> onGround(const std::vector<uint8_t>& gem, int gemSize, int size, int at) {
    std::vector<uint8_t> samples;
    samples.reserve(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inGem = x >= at && x < at + gemSize && y >= at && y < at + gemSize;
            const uint8_t* g = inGem ? &gem[(size_t(y - at) * gemSize + (x - at)) * 4] : nullptr;
            const float alpha = g != nullptr ? float(g[3]) / 255.0f : 0.0f;
            for (int c = 0; c < 3; ++c) {
                const float gemPart = g != nullptr ? float(g[c]) * alpha : 0.0f;
                samples.push_back(sample(gemPart + float(ground[c]) * (1.0f - alpha)));
            }
            samples.push_back(255);
        }
    }
    return samples;
}

} // namespace

Bytes encodeThemeIcon(int size) {
    return docs::encodePng(size, size, 4, themeIconRgba(size));
}

// The gem's square fits the safe circle (radius 40 %) when its side is at
// most 0.4 * sqrt(2) = 0.566 of the icon's; a little less leaves a margin.
Bytes encodeMaskableIcon(int size) {
    const int gemSize = size * 11 / 20;
    return docs::encodePng(size, size, 4,
                           onGround(themeIconRgba(gemSize), gemSize, size, (size - gemSize) / 2));
}

} // namespace art
