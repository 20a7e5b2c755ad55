#include "tests/app/shell_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "app/frame_loop.h"
#include "app/menu.h"
#include "app/start_up.h"
#include "game/random.h"
#include "platform/back_buffer.h"
#include "platform/window.h"
#include "tests/fake/fake_platform.h"

namespace shell_test {

// The sprites of the last game started stay until the screen is closed.
class CloseScreenAtTheEnd : public ::testing::Environment {
  public:
    void TearDown() override { platform::closeScreen(); }
};

const ::testing::Environment* const closeScreenAtTheEnd =
    ::testing::AddGlobalTestEnvironment(new CloseScreenAtTheEnd);

void ShellTest::SetUp() {
    fake::reset();
    fake::platform.now = 100000;
    game::seedRandom(7);
    app::startUp();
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
    app::runFrame();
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

static void printReport() {
    const fake::State& p = fake::platform;
    std::string report = "windows=" + std::to_string(p.windows.size()) + " messages=";
    for (const fake::Message& m : p.messages) {
        report += message(m.title, m.text, m.buttons);
    }
    report += " last=" + (p.calls.empty() ? std::string("none") : p.calls.back());
    std::fprintf(stderr, "%s\n", report.c_str());
}

void reportAtExit() {
    std::atexit(printReport);
}

std::string exitReport(int32_t windows, std::initializer_list<std::string> messages) {
    std::string report = "windows=" + std::to_string(windows) + " messages=";
    for (const std::string& m : messages) {
        report += m;
    }
    return escaped(report + " last=releasePlatform");
}

} // namespace shell_test
