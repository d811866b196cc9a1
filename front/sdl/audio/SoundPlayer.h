// Plays the clips the game queues: the built-in sounds (from assets/sounds/
// NAME.wav or .ogg when present, else synthesised at start) and other files
// under assets/sounds/. No sound device means silence, not an error.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/ui/Audio.h"

namespace front {

class SoundPlayer {
 public:
  explicit SoundPlayer(std::filesystem::path assetsDir);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool hasDevice() const { return open_; }
  // Takes the world's queued plays and starts them (dropped when muted or silent).
  void playQueued(engine::AudioQueue& queue);
  bool muted = false;

 private:
  Mix_Chunk* chunk(const std::string& clip);
  std::filesystem::path assetsDir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: known to be unplayable
};

}  // namespace front
