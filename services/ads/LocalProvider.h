// The default advert provider: no network, the game's own promotions. A banner
// is a strip at the bottom of the screen whose message rotates now and then; a
// rewarded video is a full-screen panel with a short animated clip and a
// countdown, then a close button. Watching to the end raises the reward, then
// the close; skipping early raises only the close. Loads answer after the
// settings' delay, or fail when the settings say so.
#pragma once

#include <memory>
#include <string>

#include "services/ads/Ads.h"

namespace engine {
class World;
}  // namespace engine

namespace ads {

// The adverts' texts in the game's language: the game gives its catalogue's
// lookup (the texts are written in English and marked for it); until then they
// show as written.
using Translate = const char* (*)(const char* text);
void setTranslator(Translate translate);

class LocalProvider : public Provider {
 public:
  explicit LocalProvider(engine::World& world) : world_(world) {}

  void initialize(std::function<void()> onComplete) override;
  std::unique_ptr<BannerStrip> createBanner(const std::string& unitId, BannerSize size,
                                            ScreenPosition position) override;
  void load(RewardedVideo& video, const std::string& unitId, const Request& request) override;
  void show(RewardedVideo& video) override;

  engine::World& world() const { return world_; }

  // Object names, for scripts and tests.
  static constexpr const char* kBannerName = "AdBanner";
  static constexpr const char* kVideoName = "AdVideo";
  static constexpr const char* kRunnerName = "AdLayer";

 private:
  engine::World& world_;
  bool initialized_ = false;
};

}  // namespace ads
