#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "tools/asset_generator/indexed_picture.h"

namespace art {

namespace {

uint32_t pack(Colour8 c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}
Colour8 unpack(uint32_t v) {
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

Colour8 toColour8(Rgb c) {
    auto channel = [](float v) { return uint8_t(std::clamp(std::lround(v), 0l, 255l)); };
    Colour8 out{channel(c.r), channel(c.g), channel(c.b)};
    if (nearKey(out)) {
        out.g = 8;
    }
    return out;
}

// Weighted squared distance, closer to how different two colours look than
// plain RGB distance.
float distance(const float a[3], const float b[3]) {
    const float dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

struct Sample {
    float c[3];
    float count;
};

// Median cut: split the box with the widest weighted spread at its weighted
// median until there are `wanted` boxes; their means seed the refinement.
std::vector<std::array<float, 3>> medianCut(std::vector<Sample> samples, size_t wanted) {
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> boxes{{0, samples.size()}};
    auto spread = [&](const Box& box, int& axis) {
        float best = -1;
        for (int a = 0; a < 3; ++a) {
            float lo = 1e9f, hi = -1e9f, weight = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, samples[i].c[a]);
                hi = std::max(hi, samples[i].c[a]);
                weight += samples[i].count;
            }
            const float score = (hi - lo) * std::sqrt(weight) * (a == 1 ? 1.2f : 1.0f);
            if (score > best) {
                best = score;
                axis = a;
            }
        }
        return box.end - box.begin > 1 ? best : -1.0f;
    };
    while (boxes.size() < wanted) {
        int bestAxis = 0;
        size_t bestBox = 0;
        float bestSpread = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            int axis = 0;
            const float s = spread(boxes[b], axis);
            if (s > bestSpread) {
                bestSpread = s;
                bestBox = b;
                bestAxis = axis;
            }
        }
        if (bestSpread <= 0) {
            break;
        }
        Box box = boxes[bestBox];
        std::sort(samples.begin() + long(box.begin), samples.begin() + long(box.end),
                  [&](const Sample& x, const Sample& y) { return x.c[bestAxis] < y.c[bestAxis]; });
        float total = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            total += samples[i].count;
        }
        float running = 0;
        size_t cut = box.begin + 1;
        for (size_t i = box.begin; i + 1 < box.end; ++i) {
            running += samples[i].count;
            cut = i + 1;
            if (running >= total / 2) {
                break;
            }
        }
        boxes[bestBox] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    std::vector<std::array<float, 3>> means;
    for (const Box& box : boxes) {
        std::array<float, 3> sum{0, 0, 0};
        float weight = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int a = 0; a < 3; ++a) {
                sum[a] += samples[i].c[a] * samples[i].count;
            }
            weight += samples[i].count;
        }
        means.push_back({sum[0] / weight, sum[1] / weight, sum[2] / weight});
    }
    return means;
}

size_t nearest(const std::vector<std::array<float, 3>>& centres, const float c[3]) {
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < centres.size(); ++i) {
        const float d = distance(centres[i].data(), c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Lloyd iterations; the first `fixedCount` centres never move.
void refine(std::vector<std::array<float, 3>>& centres, size_t fixedCount,
            const std::vector<Sample>& samples) {
    for (int iteration = 0; iteration < 8; ++iteration) {
        std::vector<std::array<float, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Sample& s : samples) {
            const size_t k = nearest(centres, s.c);
            for (int a = 0; a < 3; ++a) {
                sums[k][a] += s.c[a] * s.count;
            }
            sums[k][3] += s.count;
        }
        for (size_t k = fixedCount; k < centres.size(); ++k) {
            if (sums[k][3] > 0) {
                for (int a = 0; a < 3; ++a) {
                    centres[k][a] = sums[k][a] / sums[k][3];
                }
            }
        }
    }
}

std::vector<Colour8> choosePalette(const std::map<uint32_t, float>& histogram,
                                   const std::vector<Colour8>& exact, size_t slots) {
    std::vector<Colour8> palette;
    if (histogram.size() <= slots) {
        for (const auto& entry : histogram) {
            palette.push_back(unpack(entry.first));
        }
        return palette;
    }
    std::vector<Sample> samples;
    for (const auto& [packed, count] : histogram) {
        const Colour8 c = unpack(packed);
        if (std::find(exact.begin(), exact.end(), c) == exact.end()) {
            samples.push_back({{float(c.r), float(c.g), float(c.b)}, count});
        }
    }
    std::vector<std::array<float, 3>> centres;
    for (const Colour8 c : exact) {
        centres.push_back({float(c.r), float(c.g), float(c.b)});
    }
    for (const auto& mean : medianCut(samples, slots - exact.size())) {
        centres.push_back(mean);
    }
    refine(centres, exact.size(), samples);
    for (const auto& c : centres) {
        palette.push_back(toColour8(rgb(c[0], c[1], c[2])));
    }
    return palette;
}

} // namespace

IndexedPicture quantise(const Canvas& canvas, int keyIndex, const std::vector<Colour8>& exact) {
    std::map<uint32_t, float> histogram;
    std::vector<Colour8> pixels(canvas.colour.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!canvas.keyed[i]) {
            pixels[i] = toColour8(canvas.colour[i]);
            histogram[pack(pixels[i])] += 1;
        }
    }
    if (keyIndex < 0 && std::count(canvas.keyed.begin(), canvas.keyed.end(), 1) > 0) {
        throw std::logic_error("key pixels in a picture without a key colour");
    }
    const size_t slots = keyIndex >= 0 ? 255 : 256;
    std::vector<Colour8> chosen = choosePalette(histogram, exact, slots);
    std::sort(chosen.begin(), chosen.end(), [](Colour8 a, Colour8 b) {
        const int la = 3 * a.r + 6 * a.g + a.b, lb = 3 * b.r + 6 * b.g + b.b;
        return la != lb ? la < lb : pack(a) < pack(b);
    });
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    IndexedPicture out;
    out.width = canvas.width;
    out.height = canvas.height;
    std::vector<int> slotOf;
    int next = 0;
    for (const Colour8 c : chosen) {
        if (next == keyIndex) {
            ++next;
        }
        out.palette[size_t(next)] = c;
        slotOf.push_back(next++);
    }
    if (keyIndex >= 0) {
        out.palette[size_t(keyIndex)] = keyColour;
    }

    std::vector<std::array<float, 3>> centres;
    for (const Colour8 c : chosen) {
        centres.push_back({float(c.r), float(c.g), float(c.b)});
    }
    std::unordered_map<uint32_t, uint8_t> cache;
    out.indices.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (canvas.keyed[i]) {
            out.indices[i] = uint8_t(keyIndex);
            continue;
        }
        const uint32_t packed = pack(pixels[i]);
        auto found = cache.find(packed);
        if (found == cache.end()) {
            const float c[3] = {float(pixels[i].r), float(pixels[i].g), float(pixels[i].b)};
            found = cache.emplace(packed, uint8_t(slotOf[nearest(centres, c)])).first;
        }
        out.indices[i] = found->second;
    }
    return out;
}

} // namespace art
