// Deterministic randomness for the artwork and the sounds: every picture and
// sound is drawn from fixed seeds, so the generator always writes the same
// bytes.
#pragma once

#include <cmath>
#include <cstdint>

namespace art {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float unit() { return float(next() >> 40) / float(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int integer(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

  private:
    uint64_t state_;
};

// A hash of a lattice point to [0, 1).
inline float latticeValue(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFFFF) / float(0x1000000);
}

// Smooth value noise in [0, 1) with lattice spacing `cell`; with a period
// (in lattice cells) it repeats horizontally, for pictures that tile.
inline float valueNoise(float x, float y, float cell, uint32_t seed, int period = 0) {
    const float fx = x / cell;
    const float fy = y / cell;
    const int ix = int(std::floor(fx));
    const int iy = int(std::floor(fy));
    const float tx = fx - ix;
    const float ty = fy - iy;
    const float sx = tx * tx * (3 - 2 * tx);
    const float sy = ty * ty * (3 - 2 * ty);
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    const float a = latticeValue(wrap(ix), iy, seed);
    const float b = latticeValue(wrap(ix + 1), iy, seed);
    const float c = latticeValue(wrap(ix), iy + 1, seed);
    const float d = latticeValue(wrap(ix + 1), iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Several octaves of value noise, in [0, 1).
inline float fractalNoise(float x, float y, float cell, uint32_t seed, int octaves,
                          int period = 0) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, cell, seed + uint32_t(i) * 101u, period);
        weight += amplitude;
        amplitude *= 0.5f;
        cell *= 0.5f;
        period *= 2;
    }
    return sum / weight;
}

} // namespace art
