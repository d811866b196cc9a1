// Sound: audio sources name a clip; playing one queues it for the front end,
// which plays it (or stays silent without a device). Tests read what was played.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioQueue {
 public:
  void play(const std::string& clip, float volume) {
    pending_.push_back({clip, volume});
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

}  // namespace engine
