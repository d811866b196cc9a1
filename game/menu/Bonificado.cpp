// The reward buttons' states and the rewards.
#include "game/menu/Bonificado.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/packs/PackOpenerManager.h"

namespace game {

namespace {
constexpr int kMenuScene = 0;
constexpr int kGuessScene = 1;
}  // namespace

bool Bonificado::inGuessGame() const { return world().scenes().activeSceneIndex() == kGuessScene; }

// The rewarded video is one shared object, so its events can also concern a load this component
// did not ask for; requested_ tells the handlers apart.
void Bonificado::start() {
  rewardedAd = &ads::RewardedVideo::shared();
  ads::provider(world());  // the local provider draws in this world
  // Attached once, for as long as this component lives; adverts off only hides the buttons.
  rewardedAd->loadedEvent.connect(*this, [](Bonificado& b) { b.HandleRewardedAdLoaded(); });
  rewardedAd->rewardedEvent.connect(*this,
                                    [](Bonificado& b, const ads::Reward& r) { b.HandleUserEarnedReward(r); });
  rewardedAd->closedEvent.connect(*this, [](Bonificado& b) { b.HandleRewardedAdClosed(); });
  rewardedAd->failedEvent.connect(*this, [](Bonificado& b, const std::string& why) {
    if (!b.requested_) return;
    engine::log::info("Rewarded video not loaded: " + why);
    b.giveUp();
  });
  refresh();
}

void Bonificado::refresh() {
  const bool off = ads::advertsOff();
  // No video, no reward: the buttons are not offered at all. The guess game's
  // button is offered by its end panel; the pack's is always there.
  if (off && btnRewardGame) btnRewardGame->gameObject().setActive(false);
  if (btnRewardPack) btnRewardPack->gameObject().setActive(!off);
  if (offerNote) offerNote->setActive(!off);
}

// Acts on the button of the active scene and does nothing if that button is unset.
void Bonificado::setState(bool interactable, const char* text) {
  engine::Button* button = inGuessGame() ? btnRewardGame.get() : btnRewardPack.get();
  if (!button) return;
  button->interactable = interactable;
  std::vector<engine::Text*> labels = button->gameObject().getComponentsInChildren<engine::Text>(true);
  // The guess game's button has its caption in the second text found, the pack's in the first.
  const std::size_t which = inGuessGame() ? 1 : 0;
  if (which < labels.size()) labels[which]->text = tr(text);
}

// A second press while a request is open is ignored, so one video is asked for at a time.
void Bonificado::VerAnuncioClicked() {
  if (ads::advertsOff() || !rewardedAd || requested_) return;
  setState(false, kLoading);
  setPackVideo(!inGuessGame());
  RequestRewardedAd();
}

// bAnuncioPack is static and outlives this component, so packVideo_ records whether this one
// raised it. Passing false without having raised it returns early and leaves the flag as it was.
void Bonificado::setPackVideo(bool running) {
  if (running) packVideo_ = true;
  if (!packVideo_) return;
  PackOpenerManager::bAnuncioPack = running;
  packVideo_ = running;
}

void Bonificado::RequestRewardedAd() {
  idReward = ads::settings().rewardedUnitId;
  // Set before load(), because the loaded and failed handlers ignore an answer while it is false.
  requested_ = true;
  rewardedAd->load(idReward, ads::Request{});
  // A load that never answers gives the button back after a while.
  const int request = ++request_;
  // The lambda captures nothing on purpose: the routine outlives the lambda object, while
  // parameters are kept in the coroutine's own frame.
  startRoutine([](Bonificado& self, int request) -> engine::Routine {
    co_await engine::seconds(kLoadTimeoutSeconds);
    // The number stops an old timer from ending a newer request: if request 1 fails and the player
    // presses again, timer 1 finds request_ at 2 and does nothing. A video already showing is not
    // given up either.
    if (self.requested_ && self.request_ == request && !self.rewardedAd->showing()) self.giveUp();
  }(*this, request));
}

// Makes the button pressable at once, with the no-video text for two seconds.
void Bonificado::giveUp() {
  requested_ = false;
  setPackVideo(false);
  setState(true, kNoVideo);
  startRoutine([](Bonificado& self) -> engine::Routine {
    co_await engine::seconds(2);
    // A press within those two seconds has already put up the loading text, which must stay.
    if (!self.requested_) self.setState(true, kWatch);
  }(*this));
}

void Bonificado::HandleRewardedAdLoaded() {
  if (requested_) UserChoseToWatchAd();
}

void Bonificado::UserChoseToWatchAd() {
  if (rewardedAd->isLoaded()) rewardedAd->show();
}

// Must run before the closed handler, which clears requested_ and would make the reward be ignored
// here.
void Bonificado::HandleUserEarnedReward(const ads::Reward&) {
  if (!requested_) return;
  if (world().scenes().activeSceneIndex() != kMenuScene) {
    // Set before the scene is loaded again, so the flag is already up when the new scene starts.
    DataManager::AdMostrado = true;
    world().scenes().loadScene(kGuessScene);
  } else {
    PackOpenerManager::adPack = 1;
  }
}

void Bonificado::HandleRewardedAdClosed() {
  requested_ = false;
  setPackVideo(false);
  setState(true, kWatch);
}

// Leaving the scene in the middle of a pack video would otherwise keep the static flag raised.
void Bonificado::onDestroy() { setPackVideo(false); }

void Bonificado::remapReferences(const engine::ObjectRemap& remap) {
  remap.apply(btnRewardGame);
  remap.apply(btnRewardPack);
  remap.apply(offerNote);
}

}  // namespace game
