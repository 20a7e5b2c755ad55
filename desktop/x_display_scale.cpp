#include "desktop/display_scale.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// On X the scale is the whole screen's: GDK_SCALE where the desktop sets it
// (a whole factor, as GNOME does), otherwise the resources' Xft.dpi over 96,
// as KDE, Xfce and i3 set it. The two are never multiplied: a desktop that
// sets both means the same scale by them. The resources are read from the
// server on a connection of our own, so that a change since the game began
// is seen. On SDL's Wayland driver the scale is the output's, as the
// compositor gives it (sdl_desktop.cpp).

namespace {

constexpr float BaseDotsPerInch = 96.0f;

// A positive number, the whole of the text; 0 otherwise.
double positiveNumber(const char* text, bool whole) {
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const double value = whole ? double(std::strtol(text, &end, 10)) : std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !(value > 0)) {
        return 0;
    }
    return value;
}

double resourcesDotsPerInch() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    double dotsPerInch = 0;
    const char* resources = XResourceManagerString(display);
    if (resources != nullptr) {
        XrmInitialize();
        XrmDatabase database = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value{};
        if (database != nullptr &&
            XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True) {
            dotsPerInch = positiveNumber(value.addr, false);
        }
        if (database != nullptr) {
            XrmDestroyDatabase(database);
        }
    }
    XCloseDisplay(display);
    return dotsPerInch;
}

} // namespace

namespace desktop {

float displayScaleOf(int32_t) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return 1.0f;
    }
    const double gdkScale = positiveNumber(std::getenv("GDK_SCALE"), true);
    if (gdkScale > 0) {
        return float(gdkScale);
    }
    const double dotsPerInch = resourcesDotsPerInch();
    return dotsPerInch > 0 ? float(dotsPerInch / BaseDotsPerInch) : 1.0f;
}

} // namespace desktop
