#include "present/compose.h"

#include <cstdint>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/state.h"
#include "present/catalogue.h"

namespace present {

Composition composition;

namespace {

constexpr uint32_t GrassColour = draw::rgb(30, 120, 10);
constexpr float SkySpeed = 0.15f;
constexpr float SkyBandWidth = 384.0f;
constexpr int32_t SkyY = 69;

// The four slots of a block, top-left, top-right, bottom-right, bottom-left,
// from its top-left corner: the falling block's and the preview's alike.
using game::CellSize;
constexpr int32_t SlotX[4] = {0, CellSize, CellSize, 0};
constexpr int32_t SlotY[4] = {0, 0, CellSize, CellSize};
// The preview box on the picture, where the next block is shown.
constexpr int32_t PreviewBoxX = 500;
constexpr int32_t PreviewBoxY = 135;

// The clouds drift right; a band copy that has moved a whole band width on
// stands where the other one started, so the scroll starts over. The sky
// shows only through the backdrop's gaps, and is drawn only there.
void drawSky() {
    if (game::paused == 0) {
        skyScroll += SkySpeed;
        if (skyScroll > SkyBandWidth) {
            skyScroll = 0.0f;
        }
    }
    draw::drawSpriteAround(SpriteSky, toPixel(skyScroll + 30.0f), SkyY, SpriteBackdrop, 0, 0);
    draw::drawSpriteAround(SpriteSky, toPixel(skyScroll - 354.0f), SkyY, SpriteBackdrop, 0, 0);
}

void drawWellCell(int32_t sprite, int32_t c, int32_t r) {
    const int32_t s = game::SlideOffsets[c][r];
    draw::drawSpriteKeyed(sprite, game::WellOriginX + CellSize * c - s,
                          game::WellOriginY + CellSize * r + s / 4);
}

// Rows top to bottom, each left to right: a gem covers the edges of the gems
// to its left and above it.
void drawWell() {
    for (int32_t r = 0; r < game::WellRows; r++) {
        for (int32_t c = 0; c < game::WellColumns; c++) {
            drawWellCell(SpriteGemBase + game::WellGrid[c][r], c, r);
        }
    }
}

void drawWellGrey() {
    for (int32_t r = 0; r < game::WellRows; r++) {
        for (int32_t c = 0; c < game::WellColumns; c++) {
            if (game::WellGrid[c][r] > 0) {
                drawWellCell(SpriteGreyGem, c, r);
            }
        }
    }
}

void drawPreviewSlots(const int32_t (&sprite)[4]) {
    for (int32_t i = 0; i < 4; i++) {
        draw::drawSpriteKeyed(sprite[i], PreviewBoxX + SlotX[i], PreviewBoxY + SlotY[i]);
    }
}

// Each gem is displaced toward the slot its colour came from and comes home
// as the rotation counts down.
void drawBlockGems(const int32_t (&sprite)[4]) {
    const int32_t x = game::WellOriginX + game::FallingBlock.x;
    const int32_t y = game::WellOriginY + game::FallingBlock.y;
    const int32_t f = game::rotationFrames;
    for (int32_t i = 0; i < 4; i++) {
        const int32_t k = game::rotationColumn + 2 * i;
        draw::drawSpriteKeyed(sprite[i], x + SlotX[i] + RotationOffsetTable[f][k],
                              y + SlotY[i] + RotationOffsetTable[f][k + 1]);
    }
}

void drawGems() {
    const game::NextBlockRecord& next = game::NextBlock;
    const game::FallingBlockRecord& block = game::FallingBlock;
    drawWell();
    drawPreviewSlots({SpriteGemBase + next.topLeft, SpriteGemBase + next.topRight,
                      SpriteGemBase + next.bottomRight, SpriteGemBase + next.bottomLeft});
    drawBlockGems({SpriteGemBase + block.topLeft, SpriteGemBase + block.topRight,
                   SpriteGemBase + block.bottomRight, SpriteGemBase + block.bottomLeft});
}

// Paused, no colour gives the game away: the preview and the block show
// grey gems even where their slots are empty.
void drawGemsGrey() {
    drawWellGrey();
    drawPreviewSlots({SpriteGreyGem, SpriteGreyGem, SpriteGreyGem, SpriteGreyGem});
    drawBlockGems({SpriteGreyGem, SpriteGreyGem, SpriteGreyGem, SpriteGreyGem});
}

// Runs while paused too, so a rotation begun just before the pause still
// ends with its sound.
void countDownRotation() {
    if (game::rotationFrames > 0) {
        if (game::rotationFrames == 1) {
            game::SoundCue = game::CueRotationEnd;
        }
        game::rotationFrames -= 1;
    }
}

void drawPanelNumbers() {
    drawNumber(430, 75, game::hiScore);
    drawNumber(430, 300, game::score);
    drawNumber(430, 360, game::gemsCleared);
    drawNumber(430, 420, game::level);
}

// The markers follow the column the block is moving to, not where it is.
void drawLandingMarkers() {
    computeLandingMarkers();
    const int32_t x = game::FallingBlock.targetX + game::WellOriginX;
    const int32_t upperY = game::WellOriginY;
    const int32_t lowerY = game::WellOriginY + CellSize;
    draw::drawSpriteKeyed(SpriteLandingMarker, x, markerYLeft + upperY);
    draw::drawSpriteKeyed(SpriteLandingMarker, x + CellSize, markerYRight + upperY);
    draw::drawSpriteKeyed(SpriteLandingMarker, x, markerYLeft + lowerY);
    draw::drawSpriteKeyed(SpriteLandingMarker, x + CellSize, markerYRight + lowerY);
}

} // namespace

// The backdrop covers all but its gaps, so only they are cleared (and the
// sky drawn): the picture comes out the same for a fraction of the work.
void composeFrame() {
    draw::clearAroundSprite(SpriteBackdrop, 0, 0, GrassColour);
    drawSky();
    draw::drawSpriteKeyed(SpriteBackdrop, 0, 0);
    if (game::paused == 0) {
        drawGems();
    } else {
        drawGemsGrey();
    }
    countDownRotation();
    drawPanelNumbers();
    drawParticles();
    if (game::GamePhase == game::Falling) {
        drawLandingMarkers();
    }
    draw::drawSpriteKeyed(SpriteForeground, 0, 0);
}

} // namespace present
