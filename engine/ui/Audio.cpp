// Audio sources and the stored sound settings.
#include "engine/ui/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace engine {

// Queues a source's clip on the world's audio queue, and keeps the queue's mute flag and volume in
// step with the stored preferences, changing the queue before saving.
void AudioSource::play() {
  if (!clip.empty()) world().audio().play(clip, volume);
}

namespace {

// std::clamp would let NaN through, so non-finite values are caught first and become full volume.
float clampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void loadSoundSettings(AudioQueue& queue) {
  queue.muted = prefs::getInt(kSoundOffKey, 0) == 1;
  queue.volume = clampVolume(prefs::getFloat(kVolumeKey, 1.0f));
}

void storeSoundOn(AudioQueue& queue, bool on) {
  queue.muted = !on;
  prefs::setInt(kSoundOffKey, on ? 0 : 1);
}

void storeVolume(AudioQueue& queue, float volume) {
  queue.volume = clampVolume(volume);
  prefs::setFloat(kVolumeKey, queue.volume);
}

}  // namespace engine
