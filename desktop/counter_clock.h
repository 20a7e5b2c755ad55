// The clocks of SDL's high-resolution counter, from its first reading on:
// microseconds, and milliseconds on the same time line, as the platform's
// clock promises.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace desktop {

constexpr uint64_t MicrosecondsPerMillisecond = 1000;

inline uint64_t counterMicroseconds() {
    constexpr uint64_t MicrosecondsPerSecond = 1000000;
    static const uint64_t start = SDL_GetPerformanceCounter();
    static const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t ticks = SDL_GetPerformanceCounter() - start;
    return ticks / frequency * MicrosecondsPerSecond +
           ticks % frequency * MicrosecondsPerSecond / frequency;
}

inline uint32_t counterMilliseconds() {
    return static_cast<uint32_t>(counterMicroseconds() / MicrosecondsPerMillisecond);
}

} // namespace desktop
