// The rules' records, each declared once with its start value, and the
// fixed geometry and the named values they hold. The rules write them; the
// composition lowers the rotation countdown and may set the cue; the shell
// writes the latches, the pause and sound flags and, for its commands, the
// phase and the blocks.
#pragma once

#include <cstdint>

namespace game {

// Geometry of the 640 x 480 picture and the well.
constexpr int32_t WellColumns = 12;
constexpr int32_t WellRows = 12;
constexpr int32_t FloorRow = 12;
constexpr int32_t CellSize = 32;
constexpr int32_t WellOriginX = 29;
constexpr int32_t WellOriginY = 68;
// Where a block enters the well: columns 5 and 6, one row above it.
constexpr int32_t EntryX = 160;
constexpr int32_t EntryY = -32;
// Where a block starts, over the preview box, in well coordinates.
constexpr int32_t PreviewBlockX = 471;
constexpr int32_t PreviewBlockY = 67;
constexpr int32_t ColourRange = 3;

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
    int32_t topLeft = Empty;
    int32_t topRight = Empty;
    int32_t bottomRight = Empty;
    int32_t bottomLeft = Empty;
    int32_t x = PreviewBlockX;
    int32_t targetX = 0;
    int32_t y = PreviewBlockY;
    float fallPosition = 0.0f;

    bool operator==(const FallingBlockRecord&) const = default;
};

struct NextBlockRecord {
    int32_t topLeft = Empty;
    int32_t topRight = Empty;
    int32_t bottomRight = Empty;
    int32_t bottomLeft = Empty;

    bool operator==(const NextBlockRecord&) const = default;
};

struct ControlLatchRecord {
    int32_t moveLeft = KeyUp;
    int32_t moveRight = KeyUp;
    int32_t drop = KeyUp;
    int32_t rotateCcw = KeyUp;
    int32_t rotateCw = KeyUp;
    int32_t start = KeyUp;
    int32_t pause = KeyUp;

    bool operator==(const ControlLatchRecord&) const = default;
};

constexpr int32_t MaxParticles = 144; // one per well cell

struct Particle {
    float x; // screen pixels of the picture's top-left corner
    float y;
    float vx; // pixels per frame
    float vy; // pixels per frame, positive downward
    float colour;
    int16_t delay; // frames left before flying; 0 = flying

    bool operator==(const Particle&) const = default;
};

// Creation order; room for every cell of the well is part of the record, so
// spawning never needs memory.
struct ParticleListRecord {
    Particle items[MaxParticles] = {};
    int32_t count = 0;

    bool operator==(const ParticleListRecord&) const = default;
};

static_assert(WellColumns == 12 && WellRows == 12, "one empty column per well column");
#define EMPTY_COLUMN                                                                               \
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Floor }

// Every record of the rules with the value it has when the program starts:
// an empty well on its floor, the title phase, level 1, sound on.
struct Rules {
    // First index column, second index row; row 12 of WellGrid is the floor.
    int32_t WellGrid[WellColumns][WellRows + 1] = {
        EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN,
        EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN, EMPTY_COLUMN,
    };
    int32_t MatchMarks[WellColumns][WellRows] = {};
    int32_t SlideOffsets[WellColumns][WellRows] = {};

    FallingBlockRecord FallingBlock;
    NextBlockRecord NextBlock;
    ControlLatchRecord ControlLatches;
    ParticleListRecord ParticleList;

    int32_t GamePhase = Title;
    int32_t SoundCue = CueNone;

    int32_t score = 0;
    int32_t pendingScore = 0;
    int32_t hiScore = 0;
    int32_t gemsCleared = 0;
    int32_t level = 1;
    int32_t levelProgress = 0;
    int32_t chainCount = 0;
    int32_t clearPoints = 0;
    int32_t lockTimer = 0;
    int32_t rotationFrames = 0;
    int32_t rotationColumn = 0;
    int32_t paused = 0;
    int32_t soundOn = 1;

    bool operator==(const Rules&) const = default;
};
#undef EMPTY_COLUMN

} // namespace game
