#include "tests/support/square_tone.h"

#include "platform/sound.h"

namespace square_tone {

std::vector<int16_t> tone(int32_t samples) {
    std::vector<int16_t> wave(static_cast<size_t>(samples));
    for (int32_t n = 0; n < samples; n++) {
        wave[size_t(n)] = (n / 25) % 2 == 0 ? 6000 : -6000;
    }
    return wave;
}

void loadTone(int32_t number, const std::vector<int16_t>& wave) {
    platform::loadSound(number, {Rate, 1, 16, reinterpret_cast<const uint8_t*>(wave.data()),
                                 wave.size() * sizeof(int16_t)});
}

} // namespace square_tone
