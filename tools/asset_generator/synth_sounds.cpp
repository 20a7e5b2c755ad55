#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/synth.h"

namespace art {

std::vector<uint8_t> toUnsigned8(std::vector<float> mix, float peak, int fadeIn, int fadeOut) {
    float loudest = 0;
    for (const float s : mix) {
        loudest = std::max(loudest, std::abs(s));
    }
    const size_t n = mix.size();
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        float s = mix[i] / loudest * peak;
        if (i < size_t(fadeIn)) {
            s *= float(i) / float(fadeIn);
        }
        if (i + size_t(fadeOut) >= n) {
            s *= float(n - 1 - i) / float(fadeOut);
        }
        out[i] = uint8_t(std::clamp(std::lround(128 + s * 127), 1l, 255l));
    }
    return out;
}

namespace {

float white(Rng& rng) {
    return rng.unit() * 2 - 1;
}

} // namespace

// A falling thump under a burst of dark rumble: loud from the first
// millisecond, gone after a quarter of a second.
Sound synthExplosion() {
    constexpr int rate = 11050;
    constexpr int count = 2983;
    Rng rng(1001);
    LowPass rumble(360, rate), rumble2(360, rate);
    std::vector<float> mix(count);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / rate;
        const float pitch = 48 + 110 * std::exp(-t / 0.05f);
        phase += twoPi * pitch / rate;
        const float thump = std::sin(phase) * std::exp(-t / 0.07f);
        const float noise = rumble2(rumble(white(rng))) * 6.0f * std::exp(-t / 0.055f);
        const float crack = white(rng) * 0.2f * std::exp(-t / 0.005f);
        // Past 0.2 s everything fades to nothing by the end.
        const float tail = t < 0.2f ? 1.0f : std::max(0.0f, 1 - (t - 0.2f) / 0.05f);
        mix[size_t(i)] = (thump * 0.8f + noise + crack) * tail;
    }
    return {rate, toUnsigned8(mix, 0.95f, 8, 24)};
}

// Bright noise through a pair of resonators: the clack of a stone landing.
Sound synthImpact(int variant) {
    constexpr int rate = 11025;
    static const int counts[] = {3305, 3308, 3419};
    static const float tones[][2] = {{2300, 3650}, {1950, 3100}, {2650, 4100}};
    static const float decays[] = {0.055f, 0.062f, 0.07f};
    if (variant < 0 || variant > 2) {
        throw std::logic_error("three impact sounds");
    }
    const int count = counts[variant];
    Rng rng(2001 + uint64_t(variant));
    Resonator low(tones[variant][0], 420, rate), high(tones[variant][1], 700, rate);
    LowPass body(900, rate);
    std::vector<float> mix(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / rate;
        const float n = white(rng);
        const float bright = n - body(n);
        const float ring = low(bright) * 5 + high(bright) * 4;
        const float envelope = std::exp(-t / decays[variant]);
        mix[size_t(i)] = (bright * 0.55f + ring) * envelope;
    }
    return {rate, toUnsigned8(mix, 0.85f, 12, 60)};
}

// Shimmering bright noise with a glassy chord inside: swells in, holds for a
// quarter of a second, then fades away over almost half a second.
Sound synthMatch() {
    constexpr int rate = 11025;
    constexpr int count = 7948;
    constexpr float swell = 0.06f, hold = 0.25f, fade = 0.45f;
    Rng rng(3001);
    Resonator air1(3300, 900, rate), air2(4600, 1200, rate);
    LowPass body(1500, rate);
    const float chord[] = {1568.0f, 2093.0f, 2637.0f, 3136.0f};
    std::vector<float> mix(count);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / rate;
        float envelope;
        if (t < swell) {
            envelope = t / swell;
        } else if (t < hold) {
            envelope = 1;
        } else {
            const float f = std::min(1.0f, (t - hold) / fade);
            envelope = (1 - f) * (1 - f);
        }
        const float n = white(rng);
        const float bright = n - body(n);
        const float shimmer = 0.75f + 0.25f * std::sin(twoPi * 17 * t);
        const float noise = (bright * 0.5f + air1(n) * 3 + air2(n) * 3) * shimmer;
        float glass = 0;
        for (size_t k = 0; k < 4; ++k) {
            // The notes of the chord enter one after another, like a sparkle.
            const float start = 0.03f * float(k);
            if (t > start) {
                glass += std::sin(twoPi * chord[k] * t) * std::exp(-(t - start) / 0.35f) * 0.18f;
            }
        }
        mix[size_t(i)] = (noise + glass) * envelope;
    }
    return {rate, toUnsigned8(mix, 0.8f, 12, 40)};
}

} // namespace art
