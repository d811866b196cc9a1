// Synthesised sound effects.
#include "front/sdl/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace front {

namespace {

// Builds short sound effects as float waves at kSynthRate and returns them as 16-bit mono samples.
// synthesise picks a recipe by name, fills a silent buffer by direct formulas, through addNote, or
// both, and passes the result to toSamples, which sets the final level. A recipe can therefore add
// layers without watching their sum. wavFile is a separate step that puts a RIFF header in front
// of samples it is given.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Levels inside a recipe are only relative, because the loudest sample is scaled to 0.8 of full
// range: a peak of 1.6 gives a gain of 0.5 and an output of about 26214. A wave of zeros gets gain
// 0, which avoids a division by zero.
std::vector<std::int16_t> toSamples(const std::vector<float>& wave) {
  float peak = 0;
  for (float v : wave) peak = std::max(peak, std::fabs(v));
  const float gain = peak > 0 ? 0.8f / peak : 0;
  std::vector<std::int16_t> out(wave.size());
  for (std::size_t i = 0; i < wave.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(wave[i] * gain * 32767));
  return out;
}

std::vector<float> silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kSynthRate));
}

// A bell-like note: a sine with a softer octave, fast attack, exponential decay.
void addNote(std::vector<float>& wave, float start, float frequency, float length, float level) {
  const std::size_t begin = static_cast<std::size_t>(start * kSynthRate);
  const std::size_t count = static_cast<std::size_t>(length * kSynthRate);
  // Adds to what is already there, so overlapping notes mix. A note that runs past the end is cut
  // off; the wave never grows.
  for (std::size_t i = 0; i < count && begin + i < wave.size(); ++i) {
    const float t = static_cast<float>(i) / kSynthRate;
    const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-t * 7);
    wave[begin + i] += level * envelope *
                       (std::sin(kTau * frequency * t) + 0.3f * std::sin(kTau * 2 * frequency * t));
  }
}

}  // namespace

std::vector<std::int16_t> synthesise(std::string_view clip) {
  if (clip == "click") {
    std::vector<float> wave = silence(0.045f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const float t = static_cast<float>(i) / kSynthRate;
      wave[i] = std::exp(-t * 140) * std::sin(kTau * 1800 * t) +
                0.4f * std::exp(-t * 60) * std::sin(kTau * 600 * t);
    }
    return toSamples(wave);
  }
  if (clip == "right") {
    std::vector<float> wave = silence(0.7f);
    addNote(wave, 0.0f, 1046.5f, 0.5f, 0.8f);   // C6
    addNote(wave, 0.09f, 1318.5f, 0.6f, 0.9f);  // E6
    addNote(wave, 0.09f, 1568.0f, 0.6f, 0.4f);  // G6
    return toSamples(wave);
  }
  if (clip == "wrong") {
    std::vector<float> wave = silence(0.45f);
    float phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const float t = static_cast<float>(i) / kSynthRate;
      const float frequency = 150 - 60 * t / 0.45f;
      // Phase is summed in cycles while the pitch falls from 150 to 90 Hz. Using frequency * t
      // instead would make the pitch fall twice as fast.
      phase += frequency / kSynthRate;
      const float saw = 2 * (phase - std::floor(phase)) - 1;
      const float envelope = std::min(1.0f, t / 0.01f) * std::min(1.0f, (0.45f - t) / 0.08f);
      wave[i] = envelope * (0.6f * saw + 0.4f * std::sin(kTau * phase));
    }
    // A gentle low-pass takes the edge off the saw.
    float smooth = 0;
    for (float& v : wave) v = smooth += (v - smooth) * 0.18f;
    return toSamples(wave);
  }
  if (clip == "reveal") {
    std::vector<float> wave = silence(1.4f);
    float phase = 0;
    // The sweep fills only the first second of the 1.4; the closing notes start where it stops.
    for (std::size_t i = 0; i < static_cast<std::size_t>(1.0f * kSynthRate); ++i) {
      const float t = static_cast<float>(i) / kSynthRate;
      const float frequency = 220 * std::pow(4.0f, t);  // two octaves up over a second
      phase += frequency / kSynthRate;
      const float tremolo = 0.6f + 0.4f * std::sin(kTau * (6 + 10 * t) * t);
      wave[i] = t * tremolo * (std::sin(kTau * phase) + 0.25f * std::sin(kTau * 3 * phase));
    }
    addNote(wave, 1.0f, 880.0f, 0.4f, 0.9f);
    addNote(wave, 1.0f, 1318.5f, 0.4f, 0.7f);
    addNote(wave, 1.05f, 1760.0f, 0.35f, 0.6f);
    return toSamples(wave);
  }
  return {};
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  // Writes the low byte first whatever the host's byte order, as WAV requires.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  // This size leaves out the eight bytes of the tag and the size itself: 100 samples make 200 data
  // bytes, so 236 is written.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSynthRate);
  u32(kSynthRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace front
