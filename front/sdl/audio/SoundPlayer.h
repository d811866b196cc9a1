// Plays the clips the game queues: the built-in sounds (from assets/sounds/
// NAME.wav when present, else synthesised at start) and other WAV files under
// assets/sounds/, mixed by our own ClipMixer into one SDL audio device. No sound
// device means silence, not an error.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/ui/Audio.h"
#include "front/sdl/audio/ClipMixer.h"

namespace front {

class SoundPlayer {
 public:
  explicit SoundPlayer(std::filesystem::path assetsDir);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool hasDevice() const { return device_ != 0; }
  // Takes the world's queued plays and starts them (dropped when muted or silent).
  void playQueued(engine::AudioQueue& queue);
  bool muted = false;

 private:
  static void fill(void* mixer, Uint8* stream, int bytes);
  ClipMixer::Clip clip(const std::string& name);
  std::filesystem::path assetsDir_;
  SDL_AudioDeviceID device_ = 0;
  ClipMixer mixer_;                               // touched by the device's thread under its lock
  std::map<std::string, ClipMixer::Clip> clips_;  // null: known to be unplayable
};

// A WAV file's samples as 16-bit stereo at kSynthRate; empty with `error` set
// when it cannot be read or converted.
std::vector<std::int16_t> readWavStereo(const std::filesystem::path& file, std::string& error);

}  // namespace front
