// The game's frames for the sound tests, and the tests' wait on a
// condition. The frames come 17 ms apart on a thread of their
// own: each plays the sound asked for, if any, and hands the sound on
// unless the frames are held away, as a message box or a stall holds the
// game's thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/sound.h"

class SoundFrames {
  public:
    SoundFrames() : loop([this] { run(); }) {}
    ~SoundFrames() {
        running = false;
        loop.join();
    }
    std::atomic<int32_t> wanted{-1};
    std::atomic<bool> held{false};

  private:
    void run() {
        std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
        while (running) {
            const int32_t number = wanted.exchange(-1);
            if (number >= 0) {
                platform::playSound(number);
            }
            if (!held) {
                platform::feedSound();
            }
            next += std::chrono::milliseconds(17);
            std::this_thread::sleep_until(next);
        }
    }
    std::atomic<bool> running{true};
    std::thread loop;
};

// Whether the condition comes true before the deadline, looked at every
// 5 ms.
template <typename Condition> bool within(std::chrono::seconds deadline, Condition condition) {
    const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
