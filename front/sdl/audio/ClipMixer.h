// Mixes the clips playing at once into a sound device's buffer: interleaved
// 16-bit stereo at one rate, each clip scaled by its volume and added with
// clipping, the way SDL's own mixing adds one stream onto another. Holds up to
// kChannels clips; a play with every channel busy is dropped. Not locked: the
// owner serialises play() with the device's callback.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace front {

class ClipMixer {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kMaxVolume = 128;
  using Clip = std::shared_ptr<const std::vector<std::int16_t>>;  // interleaved stereo samples

  // Starts a clip at volume 0..kMaxVolume; false when every channel is busy.
  bool play(Clip clip, int volume);
  // Writes `frames` stereo frames to `out`: silence plus every playing clip.
  void mix(std::int16_t* out, std::size_t frames);
  int playing() const;
  void stopAll();

 private:
  struct Voice {
    Clip clip;
    std::size_t next = 0;  // index of the next sample
    int volume = 0;
  };
  std::array<Voice, kChannels> voices_;
};

// A mono clip as interleaved stereo: each sample on both sides.
std::vector<std::int16_t> stereoFromMono(const std::vector<std::int16_t>& mono);

}  // namespace front
