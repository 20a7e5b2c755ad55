#include "tools/asset_generator/asset_files.h"

#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/theme_icons.h"

namespace art {

namespace {

constexpr int noKey = -1;

// The key colour's palette index of each keyed picture.
constexpr int backdropKey = 11;
constexpr int foregroundKey = 2;
constexpr int gemsKey = 7;
constexpr int digitsKey = 1;
constexpr int iconKey = 0;

AssetFile picture(const char* name, const Canvas& canvas, int keyIndex,
                  const std::vector<Colour8>& exact) {
    return {name, encodeBmp(quantise(canvas, keyIndex, exact))};
}

AssetFile sound(const char* name, const Sound& s) {
    return {name, encodeWav(s.sampleRate, s.samples)};
}

} // namespace

std::vector<AssetFile> generateAssetFiles() {
    const Colour8 black{0, 0, 0}, outline{33, 33, 33}, white{255, 255, 255};
    std::vector<AssetFile> files{
        picture("sky.bmp", paintSky(), noKey, {black}),
        picture("backdrop.bmp", paintBackdrop(), backdropKey, {black, outline}),
        picture("foreground.bmp", paintForeground(), foregroundKey, {black}),
        picture("gems.bmp", paintGemSheet(), gemsKey, {outline, white}),
        picture("digits.bmp", paintDigitSheet(), digitsKey, {black, {96, 96, 96}, {192, 192, 192}}),
        picture("icon.bmp", paintIcon(), iconKey, {outline, white}),
        sound("explosion.wav", synthExplosion()),
        sound("impact1.wav", synthImpact(0)),
        sound("impact2.wav", synthImpact(1)),
        sound("impact3.wav", synthImpact(2)),
        sound("match.wav", synthMatch()),
    };
    for (const int size : themeIconSizes) {
        files.push_back({"icon-" + std::to_string(size) + ".png", encodeThemeIcon(size)});
    }
    for (const int size : webIconSizes) {
        files.push_back({"icon-" + std::to_string(size) + ".png", encodeThemeIcon(size)});
    }
    files.push_back({"icon-maskable-" + std::to_string(maskableIconSize) + ".png",
                     encodeMaskableIcon(maskableIconSize)});
    return files;
}

} // namespace art
