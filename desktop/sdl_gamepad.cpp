#include "platform/gamepad.h"
#include "platform/pad_reading.h"

#include <SDL.h>

namespace platform {

// Pads are kept by their joystick instance id, which stays the same while
// the pad is plugged in (device indices shift when another pad goes), with
// one open controller per slot.
static PadSlots padSlots = {};
static SDL_GameController* controllers[MaxGamepads] = {};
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
    for (int32_t pad = 0; pad < MaxGamepads; ++pad) {
        SDL_GameController*& controller = controllers[pad];
        if (controller != nullptr && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
            padSlots[pad] = {};
        }
    }
}

static void openNewPads() {
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices; ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        if (!SDL_IsGameController(device) || slotOf(padSlots, id) != nullptr) {
            continue;
        }
        PadSlot* slot = takeSlot(padSlots, id);
        if (slot == nullptr) {
            continue; // every slot taken: it waits until one comes free
        }
        controllers[slot - padSlots] = SDL_GameControllerOpen(device);
        if (controllers[slot - padSlots] == nullptr) {
            *slot = {};
        }
    }
}

static void takeSnapshot(PadReading& reading, SDL_GameController* controller) {
    for (int32_t button = 0; button < PadButtons; ++button) {
        reading.buttons[button] = SDL_GameControllerGetButton(controller, sdlButtons[button]) != 0;
    }
    for (int32_t axis = 0; axis < PadAxes; ++axis) {
        reading.axes[axis] = SDL_GameControllerGetAxis(controller, sdlAxes[axis]);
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
    for (int32_t pad = 0; pad < MaxGamepads; ++pad) {
        if (controllers[pad] != nullptr) {
            takeSnapshot(padSlots[pad].reading, controllers[pad]);
        }
    }
}

bool gamepadButton(int32_t pad, PadButton button) {
    return readingButton(readingOf(padSlots, pad), button);
}

int32_t gamepadAxis(int32_t pad, PadAxis axis) {
    return readingAxis(readingOf(padSlots, pad), axis);
}

} // namespace platform
