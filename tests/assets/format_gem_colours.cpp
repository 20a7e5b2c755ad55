// Players who cannot tell red from green, or blue from yellow, still tell the
// four gems apart: by colour under every common colour-vision deficiency, and
// by the mark each colour carries inside the shared shape.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "format_files.h"
#include "tools/asset_generator/colour_vision.h"

namespace {

using namespace formats;

constexpr int cellWidth = 34;

// The face of gem cell `cell`: the pixels inside its outline, in cell order.
std::vector<Colour> face(const Picture& sheet, int cell) {
    std::vector<Colour> pixels;
    for (int x = 2; x < 32; ++x) {
        int top = 0;
        while (sheet.isKey(cellWidth * cell + x, top)) {
            ++top;
        }
        for (int y = top + 2; y < top + 32; ++y) {
            pixels.push_back(sheet.at(cellWidth * cell + x, y));
        }
    }
    return pixels;
}

art::Colour8 toArt(Colour c) {
    return {c.r, c.g, c.b};
}

art::Lab meanLab(const std::vector<Colour>& pixels, art::Vision vision) {
    art::Lab sum{0, 0, 0};
    for (const Colour c : pixels) {
        const art::Lab lab = art::toLab(art::simulateVision(toArt(c), vision));
        sum = {sum.l + lab.l, sum.a + lab.a, sum.b + lab.b};
    }
    const float n = float(pixels.size());
    return {sum.l / n, sum.a / n, sum.b / n};
}

const char* visionName(art::Vision v) {
    switch (v) {
    case art::Vision::Normal:
        return "normal vision";
    case art::Vision::Protanopia:
        return "protanopia";
    case art::Vision::Deuteranopia:
        return "deuteranopia";
    case art::Vision::Tritanopia:
        return "tritanopia";
    }
    return "";
}

TEST(GemColours, FourGemsStayApartUnderEveryColourVisionDeficiency) {
    const Picture sheet = readPictureAsset("gems.bmp");
    for (const art::Vision vision : art::allVisions) {
        std::array<art::Lab, 4> means;
        for (int gem = 1; gem <= 4; ++gem) {
            means[size_t(gem - 1)] = meanLab(face(sheet, gem), vision);
        }
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_GT(art::colourDifference(means[size_t(a)], means[size_t(b)]), 25.0f)
                    << "gems " << a + 1 << " and " << b + 1 << " under " << visionName(vision);
            }
        }
    }
}

// With the colour taken away, the pattern of light and shade inside each gem
// still differs: every colour has a mark of its own.
TEST(GemColours, EachColourCarriesItsOwnMark) {
    const Picture sheet = readPictureAsset("gems.bmp");
    std::array<std::vector<float>, 4> patterns;
    for (int gem = 1; gem <= 4; ++gem) {
        const std::vector<Colour> pixels = face(sheet, gem);
        float mean = 0;
        for (const Colour c : pixels) {
            patterns[size_t(gem - 1)].push_back(art::toLab(toArt(c)).l);
            mean += patterns[size_t(gem - 1)].back();
        }
        mean /= float(pixels.size());
        for (float& l : patterns[size_t(gem - 1)]) {
            l -= mean;
        }
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            float difference = 0;
            for (size_t i = 0; i < patterns[0].size(); ++i) {
                difference += std::abs(patterns[size_t(a)][i] - patterns[size_t(b)][i]);
            }
            EXPECT_GT(difference / float(patterns[0].size()), 6.0f)
                << "gems " << a + 1 << " and " << b + 1 << " look alike in grey";
        }
    }
}

} // namespace
