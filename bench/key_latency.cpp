// The time from a key to the picture that shows it, measured from outside
// the program as a player would notice it: the key is sent through the X
// server's test extension at a random moment, and the screen is read back
// through shared memory, over and over, until the key's effect shows.
//
//   key_latency WINDOW KEYSYM PRESSES [--on-release] [--box X,Y,W,H]
//
// WINDOW is an X window id; KEYSYM a key that toggles something visible (the
// pause). First the program learns which pixels move on their own (they are
// left out) and which ones the key changes; then it presses the key PRESSES
// times, each at a random moment, and prints every delay in ms, then the
// read-back period. With --on-release the key is held 40 ms and the time
// runs from its release, for a program that acts on the release. With
// --box the pixels watched are those of that box of the window, for a
// program where more than the key's effect changes.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Box {
    int x, y, width, height;
};

// The side of the square read back while waiting for the key's effect.
constexpr int WatchedSize = 24;

struct Screen {
    Display* display = nullptr;
    Window root = 0;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    long reads = 0;
};

Screen screen;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void pause(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "key_latency: %s\n", why);
    std::exit(1);
}

// One shared image as large as the window, read in part or whole.
void attachImage(int width, int height) {
    const int number = DefaultScreen(screen.display);
    screen.image = XShmCreateImage(screen.display, DefaultVisual(screen.display, number),
                                   unsigned(DefaultDepth(screen.display, number)), ZPixmap, nullptr,
                                   &screen.segment, unsigned(width), unsigned(height));
    if (screen.image == nullptr) {
        fail("no shared-memory image");
    }
    const size_t bytes = size_t(screen.image->bytes_per_line) * size_t(height);
    screen.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    screen.segment.shmaddr = screen.image->data =
        static_cast<char*>(shmat(screen.segment.shmid, nullptr, 0));
    screen.segment.readOnly = False;
    XShmAttach(screen.display, &screen.segment);
    shmctl(screen.segment.shmid, IPC_RMID, nullptr);
}

// The pixels of the box, row by row.
std::vector<uint32_t> read(const Box& box) {
    XShmGetImage(screen.display, screen.root, screen.image, box.x, box.y, AllPlanes);
    screen.reads += 1;
    std::vector<uint32_t> pixels(size_t(box.width) * size_t(box.height));
    for (int y = 0; y < box.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(screen.image->data +
                                                            y * screen.image->bytes_per_line);
        std::copy(row, row + box.width, pixels.begin() + ptrdiff_t(y) * box.width);
    }
    return pixels;
}

// XShmGetImage reads a sub-image at the image's own origin, so the image
// is sized to the box being read.
void sizeImageTo(const Box& box) {
    screen.image->width = box.width;
    screen.image->height = box.height;
    screen.image->bytes_per_line = box.width * 4;
}

void sendKey(KeyCode code, bool down) {
    XTestFakeKeyEvent(screen.display, code, down ? True : False, CurrentTime);
    XFlush(screen.display);
}

// Pixels that change within a second with no key pressed.
std::vector<bool> movingPixels(const Box& box) {
    std::vector<bool> moving(size_t(box.width) * size_t(box.height), false);
    const std::vector<uint32_t> first = read(box);
    const auto start = Clock::now();
    while (msSince(start) < 1000) {
        const std::vector<uint32_t> now = read(box);
        for (size_t i = 0; i < now.size(); ++i) {
            moving[i] = moving[i] || now[i] != first[i];
        }
        pause(5);
    }
    return moving;
}

bool changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
             const std::vector<bool>& moving) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!moving[i] && a[i] != b[i]) {
            return true;
        }
    }
    return false;
}

// A box around the still pixels that a press of the key changes.
Box keyBox(const Box& window, const std::vector<bool>& moving, KeyCode code, bool onRelease) {
    const std::vector<uint32_t> before = read(window);
    sendKey(code, true);
    pause(onRelease ? 40 : 150);
    sendKey(code, false);
    // A busy machine may take its time; the picture then settles.
    std::vector<uint32_t> after = read(window);
    for (const auto sent = Clock::now(); !changed(after, before, moving) && msSince(sent) < 5000;) {
        pause(20);
        after = read(window);
    }
    pause(200);
    after = read(window);
    int left = window.width, top = window.height, right = -1, bottom = -1;
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const size_t i = size_t(y) * size_t(window.width) + size_t(x);
            if (!moving[i] && before[i] != after[i]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    // A small box is read back faster, so the delay is seen sooner: one
    // around the changed pixel nearest the middle of them all.
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    int bestX = left, bestY = top;
    long best = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const size_t i = size_t(y) * size_t(window.width) + size_t(x);
            const long distance =
                long(x - middleX) * (x - middleX) + long(y - middleY) * (y - middleY);
            if (!moving[i] && before[i] != after[i] && (best < 0 || distance < best)) {
                best = distance;
                bestX = x;
                bestY = y;
            }
        }
    }
    const int x0 = std::clamp(bestX - WatchedSize / 2, 0, std::max(0, window.width - WatchedSize));
    const int y0 = std::clamp(bestY - WatchedSize / 2, 0, std::max(0, window.height - WatchedSize));
    return {window.x + x0, window.y + y0, std::min(WatchedSize, window.width),
            std::min(WatchedSize, window.height)};
}

// A key sent before the window had the focus is lost: it is sent again.
Box keyBoxAfterTries(const Box& window, const std::vector<bool>& moving, KeyCode code,
                     bool onRelease) {
    for (int tries = 0; tries < 3; ++tries) {
        const Box box = keyBox(window, moving, code, onRelease);
        if (box.width > 0) {
            return box;
        }
    }
    fail("the key changed nothing that stands still");
}

std::vector<bool> maskOf(const Box& box, const Box& window, const std::vector<bool>& moving) {
    std::vector<bool> mask(size_t(box.width) * size_t(box.height));
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const size_t i =
                size_t(y + box.y - window.y) * size_t(window.width) + size_t(x + box.x - window.x);
            mask[size_t(y) * size_t(box.width) + size_t(x)] = moving[i];
        }
    }
    return mask;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        fail("usage: key_latency WINDOW KEYSYM PRESSES [--on-release]");
    }
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const int presses = std::atoi(argv[3]);
    bool onRelease = false;
    Box given{0, 0, 0, 0};
    for (int n = 4; n < argc; ++n) {
        onRelease = onRelease || std::strcmp(argv[n], "--on-release") == 0;
        if (std::strcmp(argv[n], "--box") == 0 && n + 1 < argc) {
            std::sscanf(argv[n + 1], "%d,%d,%d,%d", &given.x, &given.y, &given.width,
                        &given.height);
        }
    }
    screen.display = XOpenDisplay(nullptr);
    if (screen.display == nullptr || !XShmQueryExtension(screen.display)) {
        fail("no X display with shared memory");
    }
    screen.root = DefaultRootWindow(screen.display);
    const KeyCode code = XKeysymToKeycode(screen.display, XStringToKeysym(argv[2]));

    XWindowAttributes attributes{};
    XGetWindowAttributes(screen.display, window, &attributes);
    Window child = 0;
    Box whole{0, 0, attributes.width, attributes.height};
    XTranslateCoordinates(screen.display, window, screen.root, 0, 0, &whole.x, &whole.y, &child);
    attachImage(whole.width, whole.height);
    XSetInputFocus(screen.display, window, RevertToParent, CurrentTime);
    pause(200);

    sizeImageTo(whole);
    const std::vector<bool> moving = movingPixels(whole);
    const Box box = given.width > 0
                        ? Box{whole.x + given.x, whole.y + given.y, given.width, given.height}
                        : keyBoxAfterTries(whole, moving, code, onRelease);
    const std::vector<bool> mask = maskOf(box, whole, moving);
    sizeImageTo(box);

    // Every other gap is short: a game that one press pauses plays as
    // little as it can before the next press pauses it again, so it does
    // not end while it is measured. Both gaps are longer than a frame, so
    // the presses still fall at random moments of it.
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> longGap(150.0, 350.0);
    std::uniform_real_distribution<double> shortGap(20.0, 60.0);
    screen.reads = 0;
    double polling = 0;
    int seen = 0;
    for (int n = 0; n < presses; ++n) {
        pause(n % 2 == 0 ? longGap(random) : shortGap(random));
        const std::vector<uint32_t> before = read(box);
        if (onRelease) {
            sendKey(code, true);
            pause(40);
        }
        const auto sent = Clock::now();
        sendKey(code, !onRelease);
        const long readsBefore = screen.reads;
        bool shown = false;
        while (!shown && msSince(sent) < 2000) {
            shown = changed(read(box), before, mask);
        }
        const double delay = msSince(sent);
        if (shown) {
            polling += delay / double(screen.reads - readsBefore);
            seen += 1;
            std::printf("%.2f\n", delay);
        }
        if (!onRelease) {
            pause(30);
            sendKey(code, false);
        }
    }
    std::printf("read-back %.3f ms, box %dx%d, %d of %d presses seen\n",
                polling / std::max(seen, 1), box.width, box.height, seen, presses);
    return 0;
}
