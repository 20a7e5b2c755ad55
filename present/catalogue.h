// Sprite and sound numbers of the built-in pictures and sounds.
#pragma once

#include <cstdint>

namespace present {

constexpr int32_t SpriteSky = 1;
constexpr int32_t SpriteBackdrop = 10;
constexpr int32_t SpriteForeground = 30;
constexpr int32_t SpriteGemBase = 100; // + cell 0..7 of the gem sheet
constexpr int32_t SpriteGreyGem = 106;
constexpr int32_t SpriteLandingMarker = 107;
constexpr int32_t SpriteDigitBase = 300; // + digit 0..9

constexpr int32_t SoundExplosion = 0;
constexpr int32_t SoundImpactBase = 10; // + variant 0..2
constexpr int32_t SoundMatch = 20;

constexpr uint32_t KeyColour = 0xFF00FF; // RGB(255, 0, 255)

// Make the sprites again after every opening of the screen.
void loadSceneSprites();
void loadDigitSprites();
// Once at start-up.
void loadSounds();

} // namespace present
