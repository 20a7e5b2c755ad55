#include "present/asset_loaders.h"

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "present/catalogue.h"
#include "present/wav_image.h"

namespace present {

namespace {

constexpr int32_t GemCellWidth = 34;
constexpr int32_t GemCellHeight = 41;
constexpr int32_t GemCells = 8;
constexpr int32_t DigitCellWidth = 32;
constexpr int32_t DigitCellHeight = 34;
constexpr int32_t DigitCells = 10;

void loadSprite(int32_t number, const assets::FileImage& image) {
    draw::loadSpriteImage(number, image.data, image.size);
}

void loadSound(int32_t number, const assets::FileImage& image) {
    loadSoundImage(number, image.data, image.size);
}

} // namespace

// The cells are cut through the back buffer. It is cleared to the key colour
// first, so that a sheet which fails to load leaves cells that show nothing
// rather than pieces of the last frame.
void cutSheet(int32_t base, const assets::FileImage& sheet, int32_t cellWidth, int32_t cellHeight,
              int32_t cells) {
    draw::clearScreen(KeyColour);
    loadSprite(base, sheet);
    draw::drawSprite(base, 0, 0);
    for (int32_t k = 0; k < cells; ++k) {
        draw::grabSprite(base + k, cellWidth * k, 0, cellWidth, cellHeight);
        draw::setSpriteKeyColour(base + k, KeyColour);
    }
}

void loadSceneSprites() {
    loadSprite(SpriteSky, assets::skyBmp);
    loadSprite(SpriteBackdrop, assets::backdropBmp);
    draw::setSpriteKeyColour(SpriteBackdrop, KeyColour);
    loadSprite(SpriteForeground, assets::foregroundBmp);
    draw::setSpriteKeyColour(SpriteForeground, KeyColour);
    cutSheet(SpriteGemBase, assets::gemsBmp, GemCellWidth, GemCellHeight, GemCells);
}

void loadDigitSprites() {
    cutSheet(SpriteDigitBase, assets::digitsBmp, DigitCellWidth, DigitCellHeight, DigitCells);
}

void loadSounds() {
    loadSound(SoundExplosion, assets::explosionWav);
    loadSound(SoundImpactBase, assets::impact1Wav);
    loadSound(SoundImpactBase + 1, assets::impact2Wav);
    loadSound(SoundImpactBase + 2, assets::impact3Wav);
    loadSound(SoundMatch, assets::matchWav);
}

} // namespace present
