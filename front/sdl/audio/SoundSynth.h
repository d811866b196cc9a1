// The game's four sounds, synthesised: a short click for taps, a bright two-note
// chime for a right answer, a low buzz for a wrong one, and a rising build-up
// for a reveal. Mono 16-bit samples, wrapped as WAV data so the mixer converts
// them to whatever the device plays.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace front {

inline constexpr int kSynthRate = 44100;

// Samples of a built-in sound ("click", "right", "wrong", "reveal"); empty for other names.
std::vector<std::int16_t> synthesise(std::string_view clip);
// A complete WAV file holding mono 16-bit samples at kSynthRate.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples);

}  // namespace front
