// Sound: audio sources name a clip; playing one queues it for the front end,
// which plays it (or stays silent without a device). Tests read what was played.
// The player's sound settings (on or off, and a volume that scales every play)
// live on the queue and in the preference store, under "settings.soundOff"
// (1 = off) and "settings.volume" (0 to 1).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioQueue {
 public:
  void play(const std::string& clip, float volume) {
    pending_.push_back({clip, volume * this->volume});
    history_.push_back(clip);
  }
  struct Play {
    std::string clip;
    float volume;
  };
  // The front end takes the plays queued since it last asked.
  std::vector<Play> take() { return std::exchange(pending_, {}); }
  const std::vector<std::string>& history() const { return history_; }
  bool muted = false;
  float volume = 1;  // scales every play

 private:
  std::vector<Play> pending_;
  std::vector<std::string> history_;
};

class AudioSource : public Component {
 public:
  std::string clip;  // "click", "right", "wrong", "reveal", or a file name under assets/sounds
  float volume = 1;
  void play();
};

inline constexpr const char* kSoundOffKey = "settings.soundOff";
inline constexpr const char* kVolumeKey = "settings.volume";

// Sets the queue's state from the stored settings (sound on at full volume when none).
void loadSoundSettings(AudioQueue& queue);
// Change the queue's state at once and store it for the next start.
void storeSoundOn(AudioQueue& queue, bool on);
void storeVolume(AudioQueue& queue, float volume);  // clamped to 0..1

}  // namespace engine
