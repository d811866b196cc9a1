// Starting the advert layer and loading the banner.
#include "game/menu/Banner.h"

#include "engine/ui/RectTransform.h"

namespace game {

void Banner::start() {
  if (!ads::advertsOff()) ads::initialize(world(), [] {});
  // refresh() creates a strip only when none is held, so the old one must be cleared first for a
  // new one to be loaded.
  if (bannerView) {
    bannerView->destroy();
    bannerView.reset();
  }
  refresh();
}

// Replaces the pointer without calling destroy() on a previous strip; refresh() calls it only when
// there is none.
void Banner::RequestBanner() {
  bannerView = ads::provider(world()).createBanner(ads::settings().bannerUnitId,
                                                   ads::BannerSize::AdaptiveFullWidth,
                                                   ads::ScreenPosition::Bottom);
  bannerView->setBottomInset(bottomInset);
  bannerView->load(ads::Request{});
}

void Banner::refresh() {
  if (ads::advertsOff()) {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
  } else if (!bannerView) {
    ads::initialize(world(), [] {});  // once per process; adverts may have been off at the start
    RequestBanner();
  }
  placeBar();
}

void Banner::placeBar() {
  engine::RectTransform* bar = barAbove.get();
  if (!bar) return;
  // The resting height is taken once, before the first lift. Later calls start from it, so
  // repeated refreshes do not add up: a bar resting at 40 goes to 40 + kBannerHeight each time,
  // and back to 40.
  if (!barRestKnown_) {
    barRestY_ = bar->anchoredPosition().y;
    barRestKnown_ = true;
  }
  const float lift = bannerView ? ads::kBannerHeight : 0;
  bar->setAnchoredPosition({bar->anchoredPosition().x, barRestY_ + lift});
}

void Banner::onDestroy() {
  if (bannerView) bannerView->destroy();
}

void Banner::remapReferences(const engine::ObjectRemap& remap) { remap.apply(barAbove); }

}  // namespace game
