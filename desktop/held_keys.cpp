#include "desktop/held_keys.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "desktop/x_display.h"

// SDL keeps its key state from the key events of its windows. When window 1
// gains the focus, SDL on X11 asks the server again only for the modifier
// keys still held (Alt, Shift, Control); a letter or an arrow held down
// across a display switch or a message box would read up until the system's
// key repeat or a new press brought it back. Those keys are taken from the
// server's own key map when the focus arrives, and they stay down until the
// server sees them released.

namespace {

std::array<bool, 256> heldSinceFocus{};
bool anyHeld = false;
// The window that had the focus at the last read, by its SDL id (a new
// window has a new one); 0 for none.
Uint32 focusedWindow = 0;

// X servers number keys by the Linux input codes plus 8; those codes are
// the set-1 scan codes of the main block, and differ for the extended keys.
struct ExtendedKey {
    uint8_t input;
    uint8_t code;
};
constexpr ExtendedKey ExtendedKeys[] = {
    {96, 128 + 28},  {97, 128 + 29},  {98, 128 + 53},  {99, 128 + 55},  {100, 128 + 56},
    {102, 128 + 71}, {103, 128 + 72}, {104, 128 + 73}, {105, 128 + 75}, {106, 128 + 77},
    {107, 128 + 79}, {108, 128 + 80}, {109, 128 + 81}, {110, 128 + 82}, {111, 128 + 83},
    {119, 128 + 69}, {125, 128 + 91}, {126, 128 + 92}, {127, 128 + 93},
};
constexpr int MainBlockEnd = 88;

int setOneCode(int xKeycode) {
    const int input = xKeycode - 8;
    if (input >= 1 && input <= MainBlockEnd) {
        return input;
    }
    for (const ExtendedKey& key : ExtendedKeys) {
        if (key.input == input) {
            return key.code;
        }
    }
    return 0;
}

// On arrival of the focus every key the server holds down is taken; later
// only those still held stay.
void askServer(SDL_Window* window, bool focusArrived) {
    Display* display = desktop::xDisplayOf(window);
    char keys[32] = {};
    if (display == nullptr || XQueryKeymap(display, keys) == 0) {
        heldSinceFocus.fill(false);
        anyHeld = false;
        return;
    }
    std::array<bool, 256> held{};
    for (int keycode = 0; keycode < 256; keycode++) {
        if ((static_cast<unsigned char>(keys[keycode / 8]) >> (keycode % 8) & 1) != 0) {
            held[size_t(setOneCode(keycode))] = true;
        }
    }
    held[0] = false;
    anyHeld = false;
    for (size_t code = 1; code < held.size(); code++) {
        heldSinceFocus[code] = held[code] && (focusArrived || heldSinceFocus[code]);
        anyHeld = anyHeld || heldSinceFocus[code];
    }
}

} // namespace

namespace desktop {

void loseHeldKeys() {
    focusedWindow = 0;
}

// Asks the server only at the arrival of the focus and afterwards while such
// keys stay down, so most frames cost no round trip. A new window 1 counts
// as an arrival even when the old one never read as unfocused.
void addHeldKeys(std::array<bool, 256>& snapshot, SDL_Window* window) {
    const Uint32 id = SDL_GetWindowID(window);
    const bool arrived = focusedWindow != id;
    if (arrived || anyHeld) {
        askServer(window, arrived);
        focusedWindow = id;
    }
    if (!anyHeld) {
        return;
    }
    for (size_t code = 0; code < snapshot.size(); code++) {
        snapshot[code] = snapshot[code] || heldSinceFocus[code];
    }
}

} // namespace desktop
