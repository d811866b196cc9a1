// Sound through one SDL audio device fed by ClipMixer.
#include "front/sdl/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"
#include "front/sdl/audio/SoundSynth.h"
#include "front/sdl/sprites/SpriteLibrary.h"

namespace front {

namespace {

// Turns queued play requests into sound. clip() finds a name's samples, from a WAV file or else
// the synthesiser, and caches them; playQueued() hands them to the mixer, which SDL's callback
// drains through fill(). The mixer is shared with the audio thread, so the device lock guards it
// while the device is open. Without a device the player stays silent and the game goes on.
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kDeviceChannels = 2;

}  // namespace

std::vector<std::int16_t> readWavStereo(const std::filesystem::path& file, std::string& error) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &data, &bytes)) {
    error = SDL_GetError();
    return {};
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, kFormat, kDeviceChannels, kSynthRate) <
      0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return {};
  }
  // SDL converts in place and may need up to len_mult times the source size on the way, so the
  // buffer is made that large beforehand.
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(cvt.len_mult, 1));
  std::memcpy(buffer.data(), data, bytes);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return {};
  }
  const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  // A stereo frame is 4 bytes: 4099 converted bytes give 1024 frames, 2048 samples. The even count
  // is what ClipMixer::play() asserts.
  std::vector<std::int16_t> samples(converted / 4 * 2);  // whole stereo frames only
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

SoundPlayer::SoundPlayer(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::info(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kSynthRate;
  want.format = kFormat;
  want.channels = kDeviceChannels;
  want.samples = 1024;
  want.callback = &SoundPlayer::fill;
  want.userdata = &mixer_;
  // No changes allowed: SDL converts our 16-bit stereo to whatever the device plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    engine::log::info(std::string("no sound device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device opens paused. Loading these first spares their first play a file read or synthesis.
  for (const char* name : {"click", "right", "wrong", "reveal"}) clip(name);
  SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  // With no device, the constructor has already shut the audio subsystem down or never got it
  // started.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback: the mixer is ours again
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::fill(void* mixer, Uint8* stream, int bytes) {
  // SDL counts in bytes: 4096 of them are 1024 frames of two 16-bit samples.
  static_cast<ClipMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * kDeviceChannels));
}

ClipMixer::Clip SoundPlayer::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  ClipMixer::Clip loaded;
  if (SpriteLibrary::isSafeName(name)) {
    const std::filesystem::path file = assetsDir_ / "sounds" /
                                       (std::filesystem::path(name).has_extension() ? name : name + ".wav");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      std::string error;
      std::vector<std::int16_t> samples = readWavStereo(file, error);
      if (samples.empty())
        engine::log::warning("cannot read sound " + file.string() + ": " + (error.empty() ? "no samples" : error));
      else loaded = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    }
  }
  if (!loaded) {
    // Reached for an unsafe name, a missing file and an unreadable one alike.
    const std::vector<std::int16_t> samples = synthesise(name);
    if (!samples.empty()) loaded = std::make_shared<const std::vector<std::int16_t>>(stereoFromMono(samples));
    else engine::log::warning("no sound named \"" + name + "\"");
  }
  // Failures are cached too, as a null clip, so a bad name is searched for and warned about once.
  clips_[name] = loaded;
  return loaded;
}

void SoundPlayer::playQueued(engine::AudioQueue& queue) {
  // Taken before the checks, so requests made while muted are dropped, not held back for later.
  auto plays = queue.take();
  if (device_ == 0 || muted || queue.muted) return;
  for (const auto& play : plays) {
    if (ClipMixer::Clip c = clip(play.clip)) {
      const int volume =
          static_cast<int>(std::lround(std::clamp(play.volume, 0.0f, 1.0f) * ClipMixer::kMaxVolume));
      // Keeps the callback out while a voice is written. The clip was fetched before locking, so a
      // slow load does not hold up the sound.
      SDL_LockAudioDevice(device_);
      mixer_.play(std::move(c), volume);
      SDL_UnlockAudioDevice(device_);
    }
  }
}

}  // namespace front
