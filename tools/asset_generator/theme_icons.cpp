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

} // namespace

Bytes encodeThemeIcon(int size) {
    return docs::encodePng(size, size, 4, reduceToRgba(paintThemeIcon(size, subpixels), size));
}

} // namespace art
