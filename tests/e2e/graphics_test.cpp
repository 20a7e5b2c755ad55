// The graphics layer of the desktop backend comes up only where a person
// can see the game: with an X display, or with a video driver named in
// SDL_VIDEODRIVER that shows something. Run on a virtual X screen, so that
// a real display is there to be found or hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window.h"

namespace {

struct Environment {
    const char* name;
    const char* value; // null: unset
};

struct GraphicsCase {
    const char* what;
    Environment display, videoDriver, invisibleVideo;
    bool comesUp;
};

void put(const Environment& variable) {
    if (variable.value == nullptr) {
        unsetenv(variable.name);
    } else {
        setenv(variable.name, variable.value, 1);
    }
}

TEST(Graphics, ComesUpOnlyWhereAPersonSeesIt) {
    const char* screen = std::getenv("DISPLAY");
    ASSERT_NE(screen, nullptr) << "run on a virtual X screen";
    const std::string shown = screen;
    // A display number that no server here uses.
    const char* noServer = ":64999";
    const GraphicsCase cases[] = {
        {"the X screen", {"DISPLAY", shown.c_str()}, {"SDL_VIDEODRIVER", nullptr}, {}, true},
        {"x11 named", {"DISPLAY", shown.c_str()}, {"SDL_VIDEODRIVER", "x11"}, {}, true},
        {"no display", {"DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}, {}, false},
        {"a display without a server",
         {"DISPLAY", noServer},
         {"SDL_VIDEODRIVER", nullptr},
         {},
         false},
        {"dummy named", {"DISPLAY", shown.c_str()}, {"SDL_VIDEODRIVER", "dummy"}, {}, false},
        {"offscreen named",
         {"DISPLAY", shown.c_str()},
         {"SDL_VIDEODRIVER", "offscreen"},
         {},
         false},
        {"x11 named without a display",
         {"DISPLAY", nullptr},
         {"SDL_VIDEODRIVER", "x11"},
         {},
         false},
        {"dummy, asked for by a test",
         {"DISPLAY", nullptr},
         {"SDL_VIDEODRIVER", "dummy"},
         {"GLINTFALL_INVISIBLE_VIDEO", "1"},
         true},
    };
    unsetenv("WAYLAND_DISPLAY");
    for (const GraphicsCase& graphics : cases) {
        SCOPED_TRACE(graphics.what);
        put(graphics.display);
        put(graphics.videoDriver);
        put({"GLINTFALL_INVISIBLE_VIDEO", graphics.invisibleVideo.value});
        EXPECT_EQ(platform::initGraphics(), graphics.comesUp);
        platform::releasePlatform();
    }
    setenv("DISPLAY", shown.c_str(), 1);
}

} // namespace
