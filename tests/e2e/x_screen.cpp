#include "tests/e2e/x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

namespace x_screen {

static Display* display() {
    static Display* opened = XOpenDisplay(nullptr);
    return opened;
}

// Other windows come and go while the tests look (the window under test is
// replaced, message boxes close, helper programs end): a window can vanish
// between the listing of the tree and the next question about it. Xlib's
// own handler would end the process on that error; here it only means that
// the window is not there.
static bool windowVanished = false;
static XErrorHandler previousHandler = nullptr;

static bool vanishingError(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           (error.error_code == BadMatch && error.request_code == X_GetImage);
}

static int noteVanishedWindow(Display* shown, XErrorEvent* error) {
    if (shown == display() && vanishingError(*error)) {
        windowVanished = true;
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(shown, error) : 0;
}

// Every question to the server goes through one of these: the handler is
// ours only while we ask, so that the platform's own errors stay loud.
static void beginQuestions() {
    windowVanished = false;
    previousHandler = XSetErrorHandler(noteVanishedWindow);
}

static bool endQuestions() {
    XSync(display(), False);
    XSetErrorHandler(previousHandler);
    return !windowVanished;
}

static std::string nameOf(Window window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(display(), window, &name) != 0 && name != nullptr) {
        text = name;
        XFree(name);
    }
    return text;
}

// Depth first: a managed window sits inside its frame. A window that
// vanishes during the search is passed over with its children.
static Window search(Window parent, const std::string& title) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display(), parent, &root, &up, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; i++) {
        if (nameOf(children[i]) == title) {
            found = children[i];
        } else {
            found = search(children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

unsigned long windowTitled(const std::string& title) {
    beginQuestions();
    XSync(display(), False);
    const Window found = search(DefaultRootWindow(display()), title);
    XSync(display(), False);
    // The found window itself may have gone while the rest was searched.
    XWindowAttributes attributes{};
    const bool alive = found != 0 && XGetWindowAttributes(display(), found, &attributes) != 0;
    endQuestions();
    return alive ? found : 0;
}

// All zero when the window is gone.
static Placement placementNow(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display(), window, &attributes) == 0) {
        return Placement{};
    }
    Window child = 0;
    Placement place;
    if (XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &place.x,
                              &place.y, &child) == 0) {
        return Placement{};
    }
    place.width = attributes.width;
    place.height = attributes.height;
    return place;
}

Placement placement(unsigned long window) {
    beginQuestions();
    const Placement place = placementNow(window);
    return endQuestions() ? place : Placement{};
}

static Picture pictureNow(Window window) {
    const Placement place = placementNow(window);
    Picture picture;
    if (place.width <= 0 || place.height <= 0) {
        return picture;
    }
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

Picture clientPicture(unsigned long window) {
    beginQuestions();
    Picture picture = pictureNow(window);
    return endQuestions() ? picture : Picture{};
}

std::vector<unsigned long> windowIcon(unsigned long window) {
    const Atom icon = XInternAtom(display(), "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    beginQuestions();
    if (XGetWindowProperty(display(), window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr && format == 32) {
        const unsigned long* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return endQuestions() ? values : std::vector<unsigned long>{};
}

int32_t screenWidth() {
    return DisplayWidth(display(), DefaultScreen(display()));
}
int32_t screenHeight() {
    return DisplayHeight(display(), DefaultScreen(display()));
}

} // namespace x_screen
