#include "tests/e2e/x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x_screen {

static Display* display() {
    static Display* opened = XOpenDisplay(nullptr);
    return opened;
}

// Depth first: a managed window sits inside its frame.
static Window search(Window parent, const std::string& title) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display(), parent, &root, &up, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; i++) {
        char* name = nullptr;
        if (XFetchName(display(), children[i], &name) != 0 && name != nullptr) {
            if (title == name) {
                found = children[i];
            }
            XFree(name);
        }
        if (found == 0) {
            found = search(children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

unsigned long windowTitled(const std::string& title) {
    XSync(display(), False);
    return search(DefaultRootWindow(display()), title);
}

Placement placement(unsigned long window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display(), window, &attributes);
    Window child = 0;
    Placement place;
    XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &place.x, &place.y,
                          &child);
    place.width = attributes.width;
    place.height = attributes.height;
    return place;
}

Picture clientPicture(unsigned long window) {
    const Placement place = placement(window);
    Picture picture;
    XImage* image = XGetImage(display(), window, 0, 0, unsigned(place.width),
                              unsigned(place.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return picture;
    }
    picture.width = place.width;
    picture.height = place.height;
    picture.pixels.resize(size_t(place.width) * size_t(place.height));
    for (int32_t y = 0; y < place.height; y++) {
        for (int32_t x = 0; x < place.width; x++) {
            picture.pixels[size_t(y) * size_t(place.width) + size_t(x)] =
                uint32_t(XGetPixel(image, x, y)) & 0xffffff;
        }
    }
    XDestroyImage(image);
    return picture;
}

std::vector<unsigned long> windowIcon(unsigned long window) {
    const Atom icon = XInternAtom(display(), "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display(), window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        const unsigned long* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

int32_t screenWidth() {
    return DisplayWidth(display(), DefaultScreen(display()));
}
int32_t screenHeight() {
    return DisplayHeight(display(), DefaultScreen(display()));
}

} // namespace x_screen
