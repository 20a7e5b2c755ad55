// Composes the title, a game in play with a cascade bursting and the paused
// game from fixed game states and the game's own pictures, and writes them
// as PNG pictures for the documentation (through ImageMagick's convert).
//   compose_screenshots OUTPUT_FOLDER
#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/particles.h"
#include "game/random.h"
#include "game/state.h"
#include "present/catalogue.h"
#include "present/compose.h"
#include "tests/support/rules_start_state.h"

namespace {

bool writeFrame(const std::string& folder, const std::string& name) {
    const std::string ppm = folder + "/" + name + ".ppm";
    std::FILE* file = std::fopen(ppm.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", draw::ScreenWidth, draw::ScreenHeight);
    for (int32_t y = 0; y < draw::ScreenHeight; y++) {
        for (int32_t x = 0; x < draw::ScreenWidth; x++) {
            const uint32_t pixel = draw::readPixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                          static_cast<unsigned char>(pixel >> 8),
                                          static_cast<unsigned char>(pixel)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    std::fclose(file);
    const std::string png = folder + "/" + name + ".png";
    const std::string command = "convert '" + ppm + "' -strip '" + png + "'";
    const bool converted = std::system(command.c_str()) == 0;
    std::remove(ppm.c_str());
    return converted;
}

// A well some way into a game: settled stacks, higher toward the left where
// the gems slide to, with no run of three left standing.
void fillWell() {
    static const int32_t heights[12] = {9, 8, 8, 7, 6, 6, 5, 5, 4, 4, 3, 3};
    game::seedRandom(20061222);
    for (int32_t c = 0; c < game::WellColumns; c++) {
        for (int32_t r = game::WellRows - heights[c]; r < game::WellRows; r++) {
            int32_t colour = 0;
            do {
                colour = game::random(game::ColourRange) + 1;
            } while ((r + 2 < game::WellRows && state.game.WellGrid[c][r + 1] == colour &&
                      state.game.WellGrid[c][r + 2] == colour) ||
                     (c >= 2 && state.game.WellGrid[c - 1][r] == colour &&
                      state.game.WellGrid[c - 2][r] == colour));
            state.game.WellGrid[c][r] = colour;
        }
    }
}

void startGame() {
    test_support::restoreRulesStartState();
    fillWell();
    state.game.NextBlock = game::NextBlockRecord{3, 1, 4, 2};
    state.game.hiScore = 48210;
    state.game.score = 31570;
    state.game.gemsCleared = 214;
    state.game.level = 4;
}

// The k-th gem of a cleared run bursts 15 frames after the one before it;
// some way into the burst the first gems fly, the others still tremble.
void burstCascade() {
    startGame();
    // A row of four yellow gems and a column of three blue ones.
    const int32_t run[][3] = {{4, 7, 2}, {5, 7, 2}, {6, 7, 2}, {7, 7, 2},
                              {3, 8, 4}, {3, 9, 4}, {3, 10, 4}};
    int32_t delay = 40;
    for (const auto& gem : run) {
        game::spawnParticle(gem[0], gem[1], gem[2], delay);
        state.game.WellGrid[gem[0]][gem[1]] = 0;
        delay += 15;
    }
    for (int32_t frame = 0; frame < 84; frame++) {
        game::updateParticles();
    }
    state.game.FallingBlock = game::FallingBlockRecord{0, 0, 0, 0, 192, 192, 96, 96.0f};
    state.game.GamePhase = game::Exploding;
    state.game.chainCount = 2;
}

void pausedWhileFalling() {
    startGame();
    state.game.FallingBlock = game::FallingBlockRecord{2, 4, 1, 3, 128, 128, 40, 40.0f};
    state.game.GamePhase = game::Falling;
    state.game.paused = 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    draw::openScreen();
    present::loadSceneSprites();
    present::loadDigitSprites();
    present::fillRotationOffsetTable();
    game::seedRandom(1);

    test_support::restoreRulesStartState();
    state.game.hiScore = 48210;
    state.composition.skyScroll = 140.0f;
    present::composeFrame();
    bool written = writeFrame(folder, "title");

    burstCascade();
    state.composition.skyScroll = 260.0f;
    present::composeFrame();
    written = writeFrame(folder, "play") && written;

    pausedWhileFalling();
    present::composeFrame();
    written = writeFrame(folder, "paused") && written;

    draw::discardSprites();
    return written ? 0 : 1;
}
