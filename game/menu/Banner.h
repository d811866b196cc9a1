// The banner advert of a scene: started when the scene starts, replacing any
// banner this component showed before, removed with the scene.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "services/ads/Ads.h"

namespace game {

class Banner : public engine::Component {
 public:
  std::unique_ptr<ads::BannerStrip> bannerView;
  // How far above the screen's bottom edge the strip sits (a scene's bottom bar).
  float bottomInset = 0;

  void start() override;
  void RequestBanner();
  void onDestroy() override;
};

}  // namespace game
