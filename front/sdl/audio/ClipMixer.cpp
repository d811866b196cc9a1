// Mixing clips into one stereo stream.
#include "front/sdl/audio/ClipMixer.h"

#include <algorithm>
#include <cassert>

namespace front {

// Keeps a fixed table of voices, each a shared clip with a read position and a volume. play()
// takes the first free voice, mix() moves the busy ones on by up to one buffer, and a voice at its
// end is emptied for reuse.
bool ClipMixer::play(Clip clip, int volume) {
  assert(clip && clip->size() % 2 == 0);
  for (Voice& voice : voices_) {
    if (voice.clip) continue;
    voice = Voice{std::move(clip), 0, std::clamp(volume, 0, kMaxVolume)};
    return true;
  }
  return false;
}

void ClipMixer::mix(std::int16_t* out, std::size_t frames) {
  const std::size_t samples = frames * 2;
  std::fill(out, out + samples, std::int16_t{0});
  for (Voice& voice : voices_) {
    if (!voice.clip) continue;
    const std::vector<std::int16_t>& clip = *voice.clip;
    // A clip ending inside this buffer adds only what it has left; the rest stays as it was.
    const std::size_t count = std::min(samples, clip.size() - voice.next);
    for (std::size_t i = 0; i < count; ++i) {
      // Scaled with truncation and clipped at each addition, as SDL mixes.
      const int scaled = clip[voice.next + i] * voice.volume / kMaxVolume;
      // With 30000 already there, adding 5000 gives 32767 instead of wrapping round to a negative
      // sample.
      out[i] = static_cast<std::int16_t>(std::clamp(out[i] + scaled, -32768, 32767));
    }
    voice.next += count;
    if (voice.next >= clip.size()) voice = Voice{};
  }
}

int ClipMixer::playing() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

void ClipMixer::stopAll() { voices_.fill(Voice{}); }

std::vector<std::int16_t> stereoFromMono(const std::vector<std::int16_t>& mono) {
  std::vector<std::int16_t> stereo(mono.size() * 2);
  for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
  return stereo;
}

}  // namespace front
