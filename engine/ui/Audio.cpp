// Audio sources.
#include "engine/ui/Audio.h"

#include "engine/core/World.h"

namespace engine {

void AudioSource::play() {
  if (!clip.empty()) world().audio().play(clip, volume);
}

}  // namespace engine
