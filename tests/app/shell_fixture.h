// A started game on the recording platform, driven frame by frame with
// scripted keys and menu choices.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/window_title.h"
#include "platform/keyboard.h"
#include "platform/window.h"

namespace shell_test {

// The title of the window and of the quit question.
inline const char* const GameTitle = app::WindowTitle;

// Starts the game on a fresh recording platform with a large desktop.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
};

void hold(std::initializer_list<platform::ScanCode> codes);
void release(std::initializer_list<platform::ScanCode> codes);
void releaseAll();
void choose(int32_t command);
void frame();
void frames(int32_t count);
// Keys down for one frame, then up for one frame.
void press(std::initializer_list<platform::ScanCode> codes);
// Starts a game from the menu and runs its first frame.
void startGame();
// Neither the falling nor the next block holds a gem.
bool bothBlocksEmpty();

// For death tests: once the process ends, prints the windows opened and the
// messages shown, to be matched by exitReport().
void reportAtExit();
// The pattern that reportAtExit prints for this outcome: the number of
// windows, the messages as title|text|buttons, and the platform released.
std::string exitReport(int32_t windows, std::initializer_list<std::string> messages);
std::string message(const std::string& title, const std::string& text, platform::Buttons buttons);

} // namespace shell_test
