// Starting the advert layer and loading the banner.
#include "game/menu/Banner.h"

namespace game {

void Banner::start() {
  if (ads::advertsOff()) return;
  ads::initialize(world(), [] {});
  if (bannerView) {
    bannerView->destroy();
    bannerView.reset();
  }
  RequestBanner();
}

void Banner::RequestBanner() {
  bannerView = ads::provider(world()).createBanner(ads::settings().bannerUnitId,
                                                   ads::BannerSize::AdaptiveFullWidth,
                                                   ads::ScreenPosition::Bottom);
  bannerView->setBottomInset(bottomInset);
  bannerView->load(ads::Request{});
}

void Banner::onDestroy() {
  if (bannerView) bannerView->destroy();
}

}  // namespace game
