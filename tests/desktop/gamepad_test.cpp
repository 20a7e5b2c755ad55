// The desktop gamepads on SDL's virtual joysticks laid out as standard game
// controllers: buttons and the left stick reach the snapshot, and pads
// plugged in and pulled out while the game runs are seen by the reads alone,
// with no window and no event loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gamepad.h"

namespace {

struct VirtualPad {
    SDL_Joystick* joystick;
    SDL_JoystickID id;
};

constexpr int32_t NoSlot = -1;

VirtualPad plugIn() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(device, 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsGameController(device));
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    return {joystick, SDL_JoystickInstanceID(joystick)};
}

void pullOut(const VirtualPad& pad) {
    SDL_JoystickClose(pad.joystick);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == pad.id) {
            EXPECT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
        }
    }
}

void setButton(const VirtualPad& pad, SDL_GameControllerButton button, int down) {
    SDL_JoystickSetVirtualButton(pad.joystick, button, static_cast<Uint8>(down));
}

void setAxis(const VirtualPad& pad, SDL_GameControllerAxis axis, int32_t value) {
    SDL_JoystickSetVirtualAxis(pad.joystick, axis, static_cast<Sint16>(value));
}

const SDL_GameControllerButton contractButtons[platform::PadButtons] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// Every button down, the opposite d-pad directions too, and the stick at a
// point of its own: no real pad shows this, so it tells a test's pad apart
// from any plugged into the machine.
void showMark(const VirtualPad& pad) {
    for (SDL_GameControllerButton button : contractButtons) {
        setButton(pad, button, 1);
    }
    setAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1234);
    setAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -4321);
}

void clearMark(const VirtualPad& pad) {
    for (SDL_GameControllerButton button : contractButtons) {
        setButton(pad, button, 0);
    }
    setAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    setAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
}

bool slotShowsMark(int32_t slot) {
    for (int32_t button = 0; button < platform::PadButtons; ++button) {
        if (!platform::gamepadButton(slot, platform::PadButton(button))) {
            return false;
        }
    }
    return platform::gamepadAxis(slot, platform::PadAxis::StickX) == 1234 &&
           platform::gamepadAxis(slot, platform::PadAxis::StickY) == -4321;
}

std::vector<int32_t> slotsShowingMark() {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < platform::MaxGamepads; ++slot) {
        if (slotShowsMark(slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// The slot a pad just plugged in has taken, found by its mark in one read.
int32_t slotOf(const VirtualPad& pad) {
    showMark(pad);
    platform::readGamepads();
    const std::vector<int32_t> slots = slotsShowingMark();
    clearMark(pad);
    platform::readGamepads();
    return slots.size() == 1 ? slots[0] : NoSlot;
}

bool slotReadsEmpty(int32_t slot) {
    for (int32_t button = 0; button < platform::PadButtons; ++button) {
        if (platform::gamepadButton(slot, platform::PadButton(button))) {
            return false;
        }
    }
    return platform::gamepadAxis(slot, platform::PadAxis::StickX) == 0 &&
           platform::gamepadAxis(slot, platform::PadAxis::StickY) == 0;
}

// The gamepads come up once, before any pad is plugged in.
class GamepadsUp : public ::testing::Environment {
  public:
    void SetUp() override { platform::initGamepads(); }
    void TearDown() override { SDL_Quit(); }
};

const ::testing::Environment* const gamepadsUp =
    ::testing::AddGlobalTestEnvironment(new GamepadsUp);

// The pads of one test are pulled out before the next test.
class DesktopGamepad : public ::testing::Test {
  protected:
    VirtualPad plug() {
        plugged.push_back(plugIn());
        return plugged.back();
    }
    void TearDown() override {
        for (const VirtualPad& pad : plugged) {
            pullOut(pad);
        }
        platform::readGamepads();
    }
    std::vector<VirtualPad> plugged;
};

TEST_F(DesktopGamepad, PadPluggedInAfterStartIsSeenAndPulledOutIsGone) {
    platform::readGamepads();
    const VirtualPad pad = plug();
    showMark(pad);
    EXPECT_TRUE(slotsShowingMark().empty()) << "seen before a read";
    platform::readGamepads();
    const std::vector<int32_t> slots = slotsShowingMark();
    ASSERT_EQ(slots.size(), 1u);
    pullOut(pad);
    plugged.clear();
    EXPECT_TRUE(slotShowsMark(slots[0])) << "the snapshot changes only at a read";
    platform::readGamepads();
    EXPECT_TRUE(slotReadsEmpty(slots[0]));
}

struct ButtonCase {
    const char* name;
    SDL_GameControllerButton sdl;
    platform::PadButton button;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

const ButtonCase buttonCases[] = {
    {"South", SDL_CONTROLLER_BUTTON_A, platform::PadButton::South},
    {"East", SDL_CONTROLLER_BUTTON_B, platform::PadButton::East},
    {"Back", SDL_CONTROLLER_BUTTON_BACK, platform::PadButton::Back},
    {"Start", SDL_CONTROLLER_BUTTON_START, platform::PadButton::Start},
    {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP, platform::PadButton::Up},
    {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform::PadButton::Down},
    {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, platform::PadButton::Left},
    {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, platform::PadButton::Right},
};

class DesktopPadButton : public DesktopGamepad, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DesktopPadButton, ReachesTheSnapshotAloneUntilLetGo) {
    const VirtualPad pad = plug();
    const int32_t slot = slotOf(pad);
    ASSERT_NE(slot, NoSlot);
    setButton(pad, GetParam().sdl, 1);
    platform::readGamepads();
    for (int32_t button = 0; button < platform::PadButtons; ++button) {
        EXPECT_EQ(platform::gamepadButton(slot, platform::PadButton(button)),
                  platform::PadButton(button) == GetParam().button)
            << "button " << button;
    }
    setButton(pad, GetParam().sdl, 0);
    platform::readGamepads();
    EXPECT_EQ(platform::gamepadButton(slot, GetParam().button), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DesktopPadButton, ::testing::ValuesIn(buttonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopGamepad, LeftStickReachesTheSnapshotOverItsWholeTravel) {
    const VirtualPad pad = plug();
    const int32_t slot = slotOf(pad);
    ASSERT_NE(slot, NoSlot);
    // The other sticks and the triggers are not the left stick.
    setAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 30000);
    setAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 30000);
    setAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    for (int32_t value : {-32768, -16385, 16385, 32767}) {
        setAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, value);
        setAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -value - 1);
        platform::readGamepads();
        EXPECT_EQ(platform::gamepadAxis(slot, platform::PadAxis::StickX), value);
        EXPECT_EQ(platform::gamepadAxis(slot, platform::PadAxis::StickY), -value - 1);
    }
}

TEST_F(DesktopGamepad, TwoPadsKeepTheirOwnSlotsWhenTheFirstGoes) {
    const VirtualPad first = plug();
    const VirtualPad second = plug();
    const int32_t firstSlot = slotOf(first);
    const int32_t secondSlot = slotOf(second);
    ASSERT_NE(firstSlot, NoSlot);
    ASSERT_NE(secondSlot, NoSlot);
    ASSERT_NE(firstSlot, secondSlot);
    setButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    setButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    platform::readGamepads();
    EXPECT_TRUE(platform::gamepadButton(firstSlot, platform::PadButton::South));
    EXPECT_FALSE(platform::gamepadButton(firstSlot, platform::PadButton::East));
    EXPECT_TRUE(platform::gamepadButton(secondSlot, platform::PadButton::East));
    EXPECT_FALSE(platform::gamepadButton(secondSlot, platform::PadButton::South));
    pullOut(first);
    plugged.erase(plugged.begin());
    platform::readGamepads();
    EXPECT_TRUE(slotReadsEmpty(firstSlot));
    EXPECT_TRUE(platform::gamepadButton(secondSlot, platform::PadButton::East));
}

TEST(DesktopGamepadSlots, OutOfRangeReadsNothing) {
    for (int32_t pad : {-1, platform::MaxGamepads}) {
        EXPECT_FALSE(platform::gamepadButton(pad, platform::PadButton::South));
        EXPECT_EQ(platform::gamepadAxis(pad, platform::PadAxis::StickX), 0);
    }
}

} // namespace
