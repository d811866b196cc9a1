// The rewarded video behind the reward buttons: in the guess game a watched
// video lets the lost game go on; in the menu it opens the chosen pack as an
// advert pack. Lives in scenes 0 and 1 only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class Bonificado : public engine::Component {
 public:
  static constexpr const char* kLoading = N_("LOADING...");
  static constexpr const char* kWatch = N_("WATCH VIDEO");
  // Shown for a moment when no video could be had; then the button is ready again.
  static constexpr const char* kNoVideo = N_("NO VIDEO");
  static constexpr float kLoadTimeoutSeconds = 10;

  ads::RewardedVideo* rewardedAd = nullptr;  // the shared video, which outlives scenes
  std::string idReward;
  engine::Handle<engine::Button> btnRewardGame;  // scene 1: its second label carries the state
  engine::Handle<engine::Button> btnRewardPack;  // scene 0: its first label carries the state
  engine::Handle<engine::GameObject> offerNote;  // a line that speaks of the video, hidden with it

  void start() override;
  // Hides or offers the reward buttons as the adverts setting now says.
  void refresh();
  void VerAnuncioClicked();
  void RequestRewardedAd();
  void UserChoseToWatchAd();
  void HandleRewardedAdLoaded();
  void HandleUserEarnedReward(const ads::Reward& reward);
  void HandleRewardedAdClosed();
  void onDestroy() override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  bool inGuessGame() const;
  void setState(bool interactable, const char* text);
  void giveUp();
  // Marks whether this component's video is running for the menu's pack.
  void setPackVideo(bool running);
  bool requested_ = false;  // this component asked for the video being loaded or shown
  int request_ = 0;
  bool packVideo_ = false;  // the running video is for the menu's pack
};

}  // namespace game
