// A test sound that tells itself from silence: a square wave that never
// touches zero, so that its first sample that is not silence is its first,
// and a zero inside it is a gap.
#pragma once

#include <cstdint>
#include <vector>

namespace square_tone {

constexpr int32_t Rate = 22050;

std::vector<int16_t> tone(int32_t samples);
// Loads the wave as sound `number`, at Rate, through the contract.
void loadTone(int32_t number, const std::vector<int16_t>& wave);

} // namespace square_tone
