// Renders the documentation pictures from the committed asset files: the
// composed scene, the gem sheet enlarged, and the scene as players with
// colour-vision deficiencies see it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/asset_generator/colour_vision.h"
#include "tools/asset_generator/file_images.h"
#include "tools/docs_renderer/scene.h"

namespace {

using docs::RgbImage;

docs::Sprite load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    const art::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return docs::toSprite(art::decodeBmp(bytes));
}

// Key colour shown as a checkerboard, so that transparent parts are plain.
RgbImage enlargeSheet(const docs::Sprite& sheet, int factor) {
    RgbImage out(sheet.width * factor, sheet.height * factor, {0, 0, 0});
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const art::Colour8 c = sheet.pixels[size_t(y / factor) * sheet.width + x / factor];
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            out.at(x, y) = c == art::keyColour
                               ? (light ? art::Colour8{170, 170, 170} : art::Colour8{136, 136, 136})
                               : c;
        }
    }
    return out;
}

// Normal vision, protanopia, deuteranopia and tritanopia, left to right and
// top to bottom, each a view of the well with the four gems below it.
RgbImage visionPanels(const RgbImage& scene, const docs::Sprite& gemSheet) {
    const int cropX = 24, cropY = 150, cropW = 396, cropH = 320;
    const int panelH = cropH + 2 * 41 + 12;
    RgbImage out(2 * cropW + 12, 2 * panelH + 12, {255, 255, 255});
    int panel = 0;
    for (const art::Vision vision : art::allVisions) {
        const int ox = (panel % 2) * (cropW + 12), oy = (panel / 2) * (panelH + 12);
        for (int y = 0; y < cropH; ++y) {
            for (int x = 0; x < cropW; ++x) {
                out.at(ox + x, oy + y) =
                    art::simulateVision(scene.at(cropX + x, cropY + y), vision);
            }
        }
        for (int cell = 1; cell <= 4; ++cell) {
            for (int y = 0; y < 41 * 2; ++y) {
                for (int x = 0; x < 34 * 2; ++x) {
                    const art::Colour8 c =
                        gemSheet.pixels[size_t(y / 2) * gemSheet.width + 34 * cell + x / 2];
                    if (!(c == art::keyColour)) {
                        out.at(ox + 40 + (cell - 1) * 84 + x, oy + cropH + 6 + y) =
                            art::simulateVision(c, vision);
                    }
                }
            }
        }
        ++panel;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: docs_renderer ASSET_FOLDER DOCS_FOLDER\n", stderr);
        return 2;
    }
    const std::string assets = argv[1], out = argv[2];
    docs::Pictures pictures{load(assets + "/sky.bmp"), load(assets + "/backdrop.bmp"),
                            load(assets + "/foreground.bmp"), load(assets + "/gems.bmp"),
                            load(assets + "/digits.bmp")};
    const RgbImage scene = docs::composeScene(pictures);
    docs::writePng(out + "/scene.png", scene);
    docs::writePng(out + "/gems.png", enlargeSheet(pictures.gemSheet, 4));
    docs::writePng(out + "/gems-deficiencies.png", visionPanels(scene, pictures.gemSheet));
    return 0;
}
