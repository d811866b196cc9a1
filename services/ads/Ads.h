// The advert layer the game talks to: initialising it, banner strips created,
// loaded and destroyed, default requests, and the one rewarded video shared by
// every scene with its loaded, rewarded, closed and failed events. Everything
// runs on the main thread; listeners are engine signals, so a component's
// handlers end with it. A provider does the showing; the default one is local.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace engine {
class World;
}  // namespace engine

namespace ads {

// The settings of the layer. The unit ids name the placements; the load delay
// and the load failure exist for tests; adverts off shows none.
struct Settings {
  std::string bannerUnitId = "pitchquiz-banner-bottom";
  std::string rewardedUnitId = "pitchquiz-rewarded-video";
  float loadDelaySeconds = 0.6f;
  bool failLoads = false;
  float videoSeconds = 5.0f;  // the local video's countdown
  bool advertsOff = false;
};
Settings& settings();

// The banner strip's height on the canvas: scenes keep their bottom bars above it.
inline constexpr float kBannerHeight = 80;

// A default ad request (targeting nothing).
struct Request {};
enum class BannerSize { AdaptiveFullWidth };
enum class ScreenPosition { Bottom };
struct Reward {
  std::string type = "coins";
  int amount = 1;
};

// One banner placement; destroying it removes it from the screen.
class BannerStrip {
 public:
  virtual ~BannerStrip() = default;
  virtual void load(const Request& request) = 0;
  virtual void destroy() = 0;
  virtual bool loaded() const = 0;
  // Lifts the strip above a scene's own bottom bar (canvas units).
  virtual void setBottomInset(float inset) = 0;
};

class RewardedVideo;

class Provider {
 public:
  virtual ~Provider() = default;
  virtual void initialize(std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<BannerStrip> createBanner(const std::string& unitId, BannerSize size,
                                                    ScreenPosition position) = 0;
  virtual void load(RewardedVideo& video, const std::string& unitId, const Request& request) = 0;
  virtual void show(RewardedVideo& video) = 0;
};

// The rewarded video that outlives scenes: one per process.
class RewardedVideo {
 public:
  static RewardedVideo& shared();

  void load(const std::string& unitId, const Request& request);
  bool isLoaded() const { return loaded_; }
  // Shows a loaded video; does nothing otherwise.
  void show();

  engine::Signal<> loadedEvent;
  engine::Signal<const Reward&> rewardedEvent;
  engine::Signal<> closedEvent;
  engine::Signal<const std::string&> failedEvent;

  // Called by providers.
  void reportLoaded();
  void reportFailed(const std::string& why);
  void reportRewarded(const Reward& reward);
  void reportClosed();
  bool showing() const { return showing_; }
  // Forgets a load or a showing in progress (a new provider).
  void reset() {
    loaded_ = false;
    showing_ = false;
  }

 private:
  bool loaded_ = false;
  bool showing_ = false;
};

// Starts the layer (once; later calls only run the completion).
void initialize(engine::World& world, std::function<void()> onComplete);
// The provider in use: the local one for `world` unless another was installed.
Provider& provider(engine::World& world);
void setProvider(std::unique_ptr<Provider> provider);
// The player's own setting in the preference store: 1 = no adverts.
inline constexpr const char* kAdvertsOffKey = "settings.adsOff";
// Adverts off: the settings' flag or the player's own setting.
bool advertsOff();

}  // namespace ads
