// The banner advert of a scene: started when the scene starts, replacing any
// banner this component showed before, removed with the scene. A scene's bottom
// bar can ride on it: raised by the strip's height while the strip shows, back
// at the screen's foot when adverts are off.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/ads/Ads.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Banner : public engine::Component {
 public:
  std::unique_ptr<ads::BannerStrip> bannerView;
  // How far above the screen's bottom edge the strip sits (a scene's bottom bar).
  float bottomInset = 0;
  // A bar placed for the screen's foot that sits on the strip while it shows.
  engine::Handle<engine::RectTransform> barAbove;

  void start() override;
  void RequestBanner();
  // Shows or removes the strip as the adverts setting now says.
  void refresh();
  void onDestroy() override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  void placeBar();
  float barRestY_ = 0;
  bool barRestKnown_ = false;
};

}  // namespace game
