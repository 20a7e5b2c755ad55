#include "desktop/x_window_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "desktop/x_display.h"

namespace {

// A manager that offers the request answers within a round trip; this is
// far beyond one, and only spent when it never does.
constexpr Uint32 PatienceMilliseconds = 200;

Window xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11
               ? info.info.x11.window
               : 0;
}

bool managerOffers(Display* display, Atom request) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    bool offered = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !offered; i++) {
            offered = atoms[i] == request;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return offered;
}

// Left, right, top and bottom, as the manager sets them on the window.
bool readExtents(Display* display, Window window, Atom extents, desktop::WindowFrame& frame) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    bool read = false;
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr && format == 32 && count == 4) {
        const auto* sides = reinterpret_cast<const long*>(data);
        frame = {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
        read = true;
    }
    if (data != nullptr) {
        XFree(data);
    }
    return read;
}

} // namespace

namespace desktop {

bool askWindowFrame(SDL_Window* sdlWindow, WindowFrame& frame) {
    Display* display = xDisplayOf(sdlWindow);
    const Window window = sdlWindow != nullptr ? xWindowOf(sdlWindow) : 0;
    if (display == nullptr || window == 0) {
        return false;
    }
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (readExtents(display, window, extents, frame)) {
        return true;
    }
    if (!managerOffers(display, request)) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < PatienceMilliseconds) {
        if (readExtents(display, window, extents, frame)) {
            return true;
        }
        SDL_Delay(1);
    }
    return false;
}

} // namespace desktop
