// All game state, declared once. One instance of every record lives for the
// whole run; the rules write it, the drawing and the shell read it.
#pragma once

#include <cstdint>

namespace game {

// Geometry of the 640 x 480 picture and the well.
constexpr int32_t WellColumns = 12;
constexpr int32_t WellRows = 12;
constexpr int32_t FloorRow = 12;
constexpr int32_t CellSize = 32;
constexpr int32_t wellOriginX = 29;
constexpr int32_t wellOriginY = 68;
constexpr int32_t entryX = 160;
constexpr int32_t entryY = -32;
constexpr int32_t previewX = 471;
constexpr int32_t previewY = 67;
constexpr int32_t colourRange = 3;

// Cell values.
constexpr int32_t Empty = 0;
constexpr int32_t Floor = 255;

// Turn-cycle phases, visited in this ascending order every frame.
constexpr int32_t Title = 0;
constexpr int32_t NewGame = 3;
constexpr int32_t Entering = 4;
constexpr int32_t Falling = 5;
constexpr int32_t Dropping = 10;
constexpr int32_t LockDelay = 11;
constexpr int32_t Sliding = 15;
constexpr int32_t Matching = 20;
constexpr int32_t Clearing = 25;
constexpr int32_t Exploding = 26;
constexpr int32_t Collapsing = 30;
constexpr int32_t NextTurn = 35;
constexpr int32_t GameOver = 40;
constexpr int32_t GameOverEnd = 45;

// Sound cue slot values.
constexpr int32_t CueNone = 0;
constexpr int32_t CueExplosion = 1;
constexpr int32_t CueRotationEnd = 2;
constexpr int32_t CueImpact = 3;
constexpr int32_t CueMatch = 4;

// Control latch values.
constexpr int32_t KeyUp = 0;
constexpr int32_t KeyPressed = 1;
constexpr int32_t KeyHeld = 2;

struct FallingBlockRecord {
    int32_t topLeft;
    int32_t topRight;
    int32_t bottomRight;
    int32_t bottomLeft;
    int32_t x;
    int32_t targetX;
    int32_t y;
    float fallPosition;
};

struct NextBlockRecord {
    int32_t topLeft;
    int32_t topRight;
    int32_t bottomRight;
    int32_t bottomLeft;
};

struct ControlLatchRecord {
    int32_t moveLeft;
    int32_t moveRight;
    int32_t drop;
    int32_t rotateCcw;
    int32_t rotateCw;
    int32_t start;
    int32_t pause;
};

// First index column, second index row; row 12 of WellGrid is the floor.
extern int32_t WellGrid[WellColumns][WellRows + 1];
extern int32_t MatchMarks[WellColumns][WellRows];
extern int32_t SlideOffsets[WellColumns][WellRows];

extern FallingBlockRecord FallingBlock;
extern NextBlockRecord NextBlock;
extern ControlLatchRecord ControlLatches;

extern int32_t GamePhase;
extern int32_t SoundCue;

extern int32_t score;
extern int32_t pendingScore;
extern int32_t hiScore;
extern int32_t gemsCleared;
extern int32_t level;
extern int32_t levelProgress;
extern int32_t chainCount;
extern int32_t clearPoints;
extern int32_t lockTimer;
extern int32_t busy;
extern int32_t rotationFrames;
extern int32_t rotationColumn;
extern int32_t paused;
extern int32_t soundOn;

void newGameReset();
void resetBlockPosition();
void emptyFallingBlock();
void emptyBothBlocks();
// While paused the rules see no move, turn or drop: the frame loop clears
// these latches before the turn step; start and pause keep their values.
void clearPlayLatchesWhilePaused();
void rollNextBlock();
void promoteNextBlock();

} // namespace game
