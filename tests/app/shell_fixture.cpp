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
    // The whole start-up, as it stands a few frames after the first; the
    // start-up leaves the generator unseeded, so the seed comes after it.
    app::startUp();
    while (app::continueStartUp()) {
    }
    game::seedRandom(7);
}

void hold(std::initializer_list<platform::ScanCode> codes) {
    for (platform::ScanCode code : codes) {
        fake::platform.keys[size_t(code)] = true;
    }
}

void release(std::initializer_list<platform::ScanCode> codes) {
    for (platform::ScanCode code : codes) {
        fake::platform.keys[size_t(code)] = false;
    }
}

void releaseAll() {
    fake::platform.keys.fill(false);
}

void choose(int32_t command) {
    fake::platform.events.push_back({platform::WindowEvent::Menu, command});
}

void frame() {
    app::runPacedFrame();
}

void frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        frame();
    }
}

void press(std::initializer_list<platform::ScanCode> codes) {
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
    const game::FallingBlockRecord& f = state.game.FallingBlock;
    const game::NextBlockRecord& n = state.game.NextBlock;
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

std::string message(const std::string& title, const std::string& text, platform::Buttons buttons) {
    return "[" + title + "|" + text + "|" + std::to_string(int32_t(buttons)) + "]";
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
