#include "tests/app/shell_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "app/controls.h"
#include "app/display.h"
#include "app/frame_loop.h"
#include "app/frame_pacing.h"
#include "app/gamepad_controls.h"
#include "app/menu.h"
#include "app/start_up.h"
#include "draw/back_buffer.h"
#include "draw/sprites.h"
#include "game/random.h"
#include "game/state.h"
#include "platform/window.h"
#include "present/compose.h"
#include "tests/fake/fake_platform.h"
#include "tests/support/rules_start_state.h"

namespace shell_test {

namespace {

// The shell's own records as the program starts with them, copied before
// any test runs, so that every test starts the game as a new process would.
struct ShellRecords {
    int32_t windowedMode = app::windowedMode;
    uint32_t lastFrameMark = app::lastFrameMark;
    app::CommandLatchRecord commandLatches = app::CommandLatches;
    app::PadHoldRecord padHold = app::PadHold;
    int32_t pauseMarkShown = app::pauseMarkShown;
    float skyScroll = present::skyScroll;
};

const ShellRecords startState;

} // namespace

void restoreShellStartState() {
    test_support::restoreRulesStartState();
    app::windowedMode = startState.windowedMode;
    app::lastFrameMark = startState.lastFrameMark;
    app::CommandLatches = startState.commandLatches;
    app::PadHold = startState.padHold;
    app::pauseMarkShown = startState.pauseMarkShown;
    present::skyScroll = startState.skyScroll;
}

namespace {

// The sprites of the last game started stay until the screen is closed.
class DiscardSpritesAtTheEnd : public ::testing::Environment {
  public:
    void TearDown() override { draw::discardSprites(); }
};

const ::testing::Environment* const discardSpritesAtTheEnd =
    ::testing::AddGlobalTestEnvironment(new DiscardSpritesAtTheEnd);

} // namespace

void ShellTest::SetUp() {
    fake::reset();
    fake::platform.now = 100000;
    restoreShellStartState();
    game::seedRandom(7);
    // The whole start-up, as it stands a few frames after the first.
    app::startUp();
    while (app::continueStartUp()) {
    }
}

void hold(std::initializer_list<int32_t> codes) {
    for (int32_t code : codes) {
        fake::platform.keys[code] = true;
    }
}

void release(std::initializer_list<int32_t> codes) {
    for (int32_t code : codes) {
        fake::platform.keys[code] = false;
    }
}

void releaseAll() {
    fake::platform.keys.fill(false);
}

void choose(int32_t command) {
    fake::platform.events.push_back({platform::EventMenu, command});
}

void frame() {
    app::runPacedFrame();
}

void frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        frame();
    }
}

void press(std::initializer_list<int32_t> codes) {
    hold(codes);
    frame();
    release(codes);
    frame();
}

void startGame() {
    choose(app::CmdStart);
    frame();
}

bool bothBlocksEmpty() {
    const game::FallingBlockRecord& f = game::FallingBlock;
    const game::NextBlockRecord& n = game::NextBlock;
    return f.topLeft == 0 && f.topRight == 0 && f.bottomRight == 0 && f.bottomLeft == 0 &&
           n.topLeft == 0 && n.topRight == 0 && n.bottomRight == 0 && n.bottomLeft == 0;
}

static std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string(".[]{}()\\*+?^$|").find(c) != std::string::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::string message(const std::string& title, const std::string& text, int32_t buttons) {
    return "[" + title + "|" + text + "|" + std::to_string(buttons) + "]";
}

static std::string report(size_t windows, const std::string& messages, const std::string& last) {
    return "windows=" + std::to_string(windows) + " messages=" + messages + " last=" + last;
}

static void printReport() {
    const fake::State& p = fake::platform;
    std::string messages;
    for (const fake::Message& m : p.messages) {
        messages += message(m.title, m.text, m.buttons);
    }
    const std::string last = p.calls.empty() ? "none" : p.calls.back();
    std::fprintf(stderr, "%s\n", report(p.windows.size(), messages, last).c_str());
}

void reportAtExit() {
    std::atexit(printReport);
}

std::string exitReport(int32_t windows, std::initializer_list<std::string> messages) {
    std::string shown;
    for (const std::string& m : messages) {
        shown += m;
    }
    return escaped(report(size_t(windows), shown, "releasePlatform"));
}

} // namespace shell_test
