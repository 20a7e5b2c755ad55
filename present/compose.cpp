#include "present/compose.h"

#include <cstdint>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/picture_changes.h"
#include "present/scene.h"

namespace present {

namespace {

using platform::PictureArea;
using platform::PictureChanges;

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
// stands where the other one started, so the scroll starts over.
void scrollSky() {
    if (state.game.paused == 0) {
        state.composition.skyScroll += SkySpeed;
        if (state.composition.skyScroll > SkyBandWidth) {
            state.composition.skyScroll = 0.0f;
        }
    }
}

Placed placeSky(int32_t x) {
    return {SpriteSky, x, SkyY, draw::wholeCover(SpriteSky, x, SkyY)};
}

// Rows top to bottom, each left to right: a gem covers the edges of the gems
// to its left and above it. Paused, only the cells holding a gem show one,
// grey.
void placeWell(Scene& scene) {
    for (int32_t r = 0; r < game::WellRows; r++) {
        for (int32_t c = 0; c < game::WellColumns; c++) {
            const int32_t cell = state.game.WellGrid[c][r];
            const int32_t s = state.game.SlideOffsets[c][r];
            const int32_t sprite = state.game.paused == 0 ? SpriteGemBase + cell
                                   : cell > 0             ? SpriteGreyGem
                                                          : NoSprite;
            scene.keyed[r * game::WellColumns + c] =
                sprite == NoSprite ? Placed{}
                                   : placeKeyed(sprite, game::WellOriginX + CellSize * c - s,
                                                game::WellOriginY + CellSize * r + s / 4);
        }
    }
}

void placePreview(Scene& scene, const int32_t (&sprite)[4]) {
    for (int32_t i = 0; i < 4; i++) {
        scene.keyed[FirstPreviewPlace + i] =
            placeKeyed(sprite[i], PreviewBoxX + SlotX[i], PreviewBoxY + SlotY[i]);
    }
}

// Each gem is displaced toward the slot its colour came from and comes home
// as the rotation counts down.
void placeBlock(Scene& scene, const int32_t (&sprite)[4]) {
    const int32_t x = game::WellOriginX + state.game.FallingBlock.x;
    const int32_t y = game::WellOriginY + state.game.FallingBlock.y;
    const int32_t f = state.game.rotationFrames;
    for (int32_t i = 0; i < 4; i++) {
        const int32_t k = state.game.rotationColumn + 2 * i;
        scene.keyed[FirstBlockPlace + i] =
            placeKeyed(sprite[i], x + SlotX[i] + RotationOffsetTable[f][k],
                       y + SlotY[i] + RotationOffsetTable[f][k + 1]);
    }
}

// Paused, no colour gives the game away: the preview and the block show
// grey gems even where their slots are empty.
void placeGems(Scene& scene) {
    placeWell(scene);
    if (state.game.paused != 0) {
        placePreview(scene, {SpriteGreyGem, SpriteGreyGem, SpriteGreyGem, SpriteGreyGem});
        placeBlock(scene, {SpriteGreyGem, SpriteGreyGem, SpriteGreyGem, SpriteGreyGem});
        return;
    }
    const game::NextBlockRecord& next = state.game.NextBlock;
    const game::FallingBlockRecord& block = state.game.FallingBlock;
    placePreview(scene, {SpriteGemBase + next.topLeft, SpriteGemBase + next.topRight,
                         SpriteGemBase + next.bottomRight, SpriteGemBase + next.bottomLeft});
    placeBlock(scene, {SpriteGemBase + block.topLeft, SpriteGemBase + block.topRight,
                       SpriteGemBase + block.bottomRight, SpriteGemBase + block.bottomLeft});
}

// Runs while paused too, so a rotation begun just before the pause still
// ends with its sound.
void countDownRotation() {
    if (state.game.rotationFrames > 0) {
        if (state.game.rotationFrames == 1) {
            state.game.SoundCue = game::CueRotationEnd;
        }
        state.game.rotationFrames -= 1;
    }
}

void placePanelNumbers(Scene& scene) {
    Placed* digits = scene.keyed + FirstDigitPlace;
    placeNumber(digits, 430, 75, state.game.hiScore);
    placeNumber(digits + DigitsPerNumber, 430, 300, state.game.score);
    placeNumber(digits + 2 * DigitsPerNumber, 430, 360, state.game.gemsCleared);
    placeNumber(digits + 3 * DigitsPerNumber, 430, 420, state.game.level);
}

// The markers follow the column the block is moving to, not where it is;
// they show only while the block falls under the player's control.
void placeLandingMarkers(Scene& scene) {
    Placed* markers = scene.keyed + FirstMarkerPlace;
    if (state.game.GamePhase != game::Falling) {
        for (int32_t i = 0; i < 4; i++) {
            markers[i] = Placed{};
        }
        return;
    }
    computeLandingMarkers();
    const int32_t x = state.game.FallingBlock.targetX + game::WellOriginX;
    const int32_t upperY = game::WellOriginY;
    const int32_t lowerY = game::WellOriginY + CellSize;
    markers[0] = placeKeyed(SpriteLandingMarker, x, state.composition.markerYLeft + upperY);
    markers[1] =
        placeKeyed(SpriteLandingMarker, x + CellSize, state.composition.markerYRight + upperY);
    markers[2] = placeKeyed(SpriteLandingMarker, x, state.composition.markerYLeft + lowerY);
    markers[3] =
        placeKeyed(SpriteLandingMarker, x + CellSize, state.composition.markerYRight + lowerY);
}

// Everything the frame shows, in the order the frame has always done it:
// the sky's scroll, the rotation's countdown and the particles' draws from
// the generator happen every frame, whatever is drawn of it.
void placeScene(Scene& scene) {
    scrollSky();
    scene.paused = state.game.paused;
    scene.sky[0] = placeSky(toPixel(state.composition.skyScroll + 30.0f));
    scene.sky[1] = placeSky(toPixel(state.composition.skyScroll - 354.0f));
    placeGems(scene);
    countDownRotation();
    placePanelNumbers(scene);
    placeParticles(scene);
    placeLandingMarkers(scene);
}

// The area drawn as the whole frame draws it. The backdrop covers all but
// its gaps, so only they are cleared and given the sky.
void drawArea(const Scene& scene, const PictureArea& area) {
    draw::clipTo(area);
    draw::clearAroundSprite(SpriteBackdrop, 0, 0, GrassColour);
    for (const Placed& band : scene.sky) {
        draw::drawSpriteAround(band.sprite, band.x, band.y, SpriteBackdrop, 0, 0);
    }
    draw::drawSpriteKeyed(SpriteBackdrop, 0, 0);
    for (const Placed& placed : scene.keyed) {
        if (placed.sprite != NoSprite && overlap(placed.cover, area)) {
            draw::drawSpriteKeyed(placed.sprite, placed.x, placed.y);
        }
    }
    draw::drawSpriteKeyed(SpriteForeground, 0, 0);
    draw::clipToScreen();
}

// The picture holds the scene drawn last, as it was drawn, and the pause
// did not turn every gem grey or back.
bool buildsOnShown(const Scene& scene) {
    return state.composition.sceneShown &&
           state.composition.shownVersion == state.drawing.pictureVersion &&
           state.composition.shown.paused == scene.paused;
}

} // namespace

Placed placeKeyed(int32_t sprite, int32_t x, int32_t y) {
    return {sprite, x, y, draw::keyedCover(sprite, x, y)};
}

// Only where the scene differs from the one on the picture is it drawn
// again; the rest of the picture is already what the whole frame would be.
void composeFrame() {
    Scene scene;
    placeScene(scene);
    PictureChanges changes{};
    if (buildsOnShown(scene)) {
        changes.whole = false;
        findChanges(state.composition.shown, scene, changes);
    }
    if (changes.whole) {
        drawArea(scene, platform::WholePicture);
    }
    for (int32_t n = 0; n < changes.count; n++) {
        drawArea(scene, changes.areas[n]);
    }
    addChanges(state.composition.changes, changes);
    state.composition.shown = scene;
    state.composition.sceneShown = true;
    state.composition.shownVersion = state.drawing.pictureVersion;
}

} // namespace present
