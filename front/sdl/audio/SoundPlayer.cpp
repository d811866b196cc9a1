// Sound through SDL_mixer.
#include "front/sdl/audio/SoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "front/sdl/audio/SoundSynth.h"
#include "front/sdl/sprites/SpriteLibrary.h"

namespace front {

SoundPlayer::SoundPlayer(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::info(std::string("no sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::log::info(std::string("no sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  for (const char* clip : {"click", "right", "wrong", "reveal"}) chunk(clip);
}

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundPlayer::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = nullptr;
  if (SpriteLibrary::isSafeName(clip)) {
    const std::filesystem::path dir = assetsDir_ / "sounds";
    std::error_code ec;
    const bool hasExtension = std::filesystem::path(clip).has_extension();
    for (const std::string& file :
         hasExtension ? std::vector<std::string>{clip} : std::vector<std::string>{clip + ".wav", clip + ".ogg"}) {
      if (std::filesystem::is_regular_file(dir / file, ec)) {
        loaded = Mix_LoadWAV((dir / file).c_str());
        if (!loaded) engine::log::warning("cannot read sound " + (dir / file).string() + ": " + Mix_GetError());
        if (loaded) break;
      }
    }
  }
  if (!loaded) {
    const std::vector<std::int16_t> samples = synthesise(clip);
    if (!samples.empty()) {
      const std::vector<std::uint8_t> wav = wavFile(samples);
      loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    } else {
      engine::log::warning("no sound named \"" + clip + "\"");
    }
  }
  chunks_[clip] = loaded;
  return loaded;
}

void SoundPlayer::playQueued(engine::AudioQueue& queue) {
  auto plays = queue.take();
  if (!open_ || muted || queue.muted) return;
  for (const auto& play : plays) {
    if (Mix_Chunk* c = chunk(play.clip)) {
      const int channel = Mix_PlayChannel(-1, c, 0);
      if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(play.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
  }
}

}  // namespace front
