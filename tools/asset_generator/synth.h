// Building blocks of the sound synthesis: filters, envelopes and the
// conversion to 8-bit samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

constexpr float twoPi = 6.2831853f;

// A one-pole low-pass filter; its high-pass is the input less its output.
struct LowPass {
    float state = 0, coefficient;
    LowPass(float cutoff, float rate) : coefficient(1 - std::exp(-twoPi * cutoff / rate)) {}
    float operator()(float in) { return state += coefficient * (in - state); }
};

// A two-pole resonator that rings at one frequency: the body of a knock.
struct Resonator {
    float a1, a2, gain, y1 = 0, y2 = 0;
    Resonator(float frequency, float bandwidth, float rate) {
        const float r = std::exp(-3.14159265f * bandwidth / rate);
        a1 = 2 * r * std::cos(twoPi * frequency / rate);
        a2 = -r * r;
        gain = 1 - r;
    }
    float operator()(float in) {
        const float y = gain * in + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Scales the mix to the given peak, fades its first and last few samples so
// that it starts and ends on silence without a click, and converts it to
// unsigned 8-bit.
std::vector<uint8_t> toUnsigned8(std::vector<float> mix, float peak, int fadeIn, int fadeOut);

} // namespace art
