// The advert layer's shared state: settings, the provider, the rewarded video.
#include "services/ads/Ads.h"

#include "engine/platform/Preferences.h"
#include "services/ads/LocalProvider.h"

namespace ads {

namespace {
std::unique_ptr<Provider>& installed() {
  static std::unique_ptr<Provider> provider;
  return provider;
}
}  // namespace

Settings& settings() {
  static Settings s;
  return s;
}

bool advertsOff() { return settings().advertsOff || engine::prefs::getInt(kAdvertsOffKey, 0) == 1; }

Provider& provider(engine::World& world) {
  std::unique_ptr<Provider>& p = installed();
  // A local provider draws in one world; a new world (a test, a restart) gets
  // its own, with a fresh shared video.
  auto* local = dynamic_cast<LocalProvider*>(p.get());
  if (!p || (local && &local->world() != &world)) {
    p = std::make_unique<LocalProvider>(world);
    RewardedVideo::shared().reset();
  }
  return *p;
}

void setProvider(std::unique_ptr<Provider> provider) { installed() = std::move(provider); }

void initialize(engine::World& world, std::function<void()> onComplete) {
  provider(world).initialize(std::move(onComplete));
}

RewardedVideo& RewardedVideo::shared() {
  static RewardedVideo video;
  return video;
}

void RewardedVideo::load(const std::string& unitId, const Request& request) {
  loaded_ = false;
  if (installed()) installed()->load(*this, unitId, request);
}

void RewardedVideo::show() {
  if (!loaded_ || showing_ || !installed()) return;
  loaded_ = false;  // a video is watched once
  showing_ = true;
  installed()->show(*this);
}

void RewardedVideo::reportLoaded() {
  loaded_ = true;
  loadedEvent.emit();
}

void RewardedVideo::reportFailed(const std::string& why) {
  loaded_ = false;
  failedEvent.emit(why);
}

void RewardedVideo::reportRewarded(const Reward& reward) { rewardedEvent.emit(reward); }

void RewardedVideo::reportClosed() {
  showing_ = false;
  closedEvent.emit();
}

}  // namespace ads
