#include "platform/gamepad.h"
#include "platform/pad_reading.h"

#include <SDL.h>

namespace platform {

// One open controller per slot, kept by its joystick instance id, which
// stays the same while the pad is plugged in (device indices shift when
// another pad goes).
struct PadSlot {
    SDL_GameController* controller;
    SDL_JoystickID id;
    PadReading reading;
};

static PadSlot padSlots[MaxGamepads] = {};
static bool gamepadsUp = false;

// The pad's buttons by their place: SDL's A, B, X, Y name positions only
// while it is told not to follow the labels of Nintendo-style pads.
static const SDL_GameControllerButton sdlButtons[PadButtons] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

static const SDL_GameControllerAxis sdlAxes[PadAxes] = {
    SDL_CONTROLLER_AXIS_LEFTX,
    SDL_CONTROLLER_AXIS_LEFTY,
};

// Without the subsystem there are no pads, and the game plays on the keys.
// While window 1 lacks the focus SDL lets releases through but no presses,
// as the keyboard reads every key up then.
void initGamepads() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    gamepadsUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

static void closeRemovedPads() {
    for (PadSlot& slot : padSlots) {
        if (slot.controller != nullptr && !SDL_GameControllerGetAttached(slot.controller)) {
            SDL_GameControllerClose(slot.controller);
            slot = {};
        }
    }
}

static bool padInSlot(SDL_JoystickID id) {
    for (const PadSlot& slot : padSlots) {
        if (slot.controller != nullptr && slot.id == id) {
            return true;
        }
    }
    return false;
}

static PadSlot* emptySlot() {
    for (PadSlot& slot : padSlots) {
        if (slot.controller == nullptr) {
            return &slot;
        }
    }
    return nullptr;
}

// A pad that finds every slot taken waits until one comes free.
static void openNewPads() {
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices; ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        PadSlot* slot = emptySlot();
        if (slot == nullptr || !SDL_IsGameController(device) || padInSlot(id)) {
            continue;
        }
        slot->controller = SDL_GameControllerOpen(device);
        slot->id = id;
    }
}

static void takeSnapshot(PadSlot& slot) {
    for (int32_t button = 0; button < PadButtons; ++button) {
        slot.reading.buttons[button] =
            SDL_GameControllerGetButton(slot.controller, sdlButtons[button]);
    }
    for (int32_t axis = 0; axis < PadAxes; ++axis) {
        slot.reading.axes[axis] = SDL_GameControllerGetAxis(slot.controller, sdlAxes[axis]);
    }
}

// Pads are found and lost here rather than through SDL's device events,
// which the window's event loop takes and drops: the device list itself is
// brought up to date by the update.
void readGamepads() {
    if (!gamepadsUp) {
        return;
    }
    SDL_GameControllerUpdate();
    closeRemovedPads();
    openNewPads();
    for (PadSlot& slot : padSlots) {
        if (slot.controller != nullptr) {
            takeSnapshot(slot);
        }
    }
}

static const PadReading* readingOf(int32_t pad) {
    if (pad < 0 || pad >= MaxGamepads || padSlots[pad].controller == nullptr) {
        return nullptr;
    }
    return &padSlots[pad].reading;
}

int32_t gamepadButton(int32_t pad, int32_t button) {
    return readingButton(readingOf(pad), button);
}

int32_t gamepadAxis(int32_t pad, int32_t axis) {
    return readingAxis(readingOf(pad), axis);
}

} // namespace platform
