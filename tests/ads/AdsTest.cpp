// The banner and the rewarded video with the local provider, in stand-in
// scenes 0 and 1 that carry a reward button: a video watched after a lost
// guess game, one watched in the menu, several in a row paying once each, an
// early close, a failed load, a destroyed component's handlers, adverts off.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/menu/Banner.h"
#include "game/menu/Bonificado.h"
#include "game/packs/PackOpenerManager.h"
#include "services/ads/LocalProvider.h"
#include "tests/harness/Harness.h"

using namespace game;

namespace {

using engine::GameObject;

// A scene with a banner and a reward button whose labels carry the state
// (the guess game's second label, the menu's first).
void buildStandIn(engine::World& world, bool guessGame) {
  GameObject& root = world.createObject("Escena");
  root.addComponent<engine::RectTransform>().setStretch();
  root.addComponent<engine::Image>();  // a backdrop that takes the touches, as every scene's does
  root.addComponent<Banner>();
  auto& bonificado = root.addComponent<Bonificado>();
  GameObject& button = root.addChild("Reward");
  button.addComponent<engine::RectTransform>().setCentered({300, 96}, {0, 0});
  button.addComponent<engine::Image>();
  auto& b = button.addComponent<engine::Button>();
  // Both labels start with the same text, and state() reads the one that belongs to the scene: the
  // second for scene 1, the first for scene 0.
  for (const char* name : {"Primero", "Segundo"}) {
    GameObject& l = button.addChild(name);
    l.addComponent<engine::RectTransform>().setCentered({300, 40}, {});
    l.addComponent<engine::Text>().text = "WATCH VIDEO";
  }
  b.onClick.connect(bonificado, [](Bonificado& self) { self.VerAnuncioClicked(); });
  (guessGame ? bonificado.btnRewardGame : bonificado.btnRewardPack) = &b;
}

// The ad settings, AdMostrado and adPack are static and outlive a single test, so SetUp puts them
// in a known state before either scene can be built. The waits below depend on the times set
// there: 0.7 covers the 0.5 second load and 5.2 the 5 second video.
class Adverts : public ::testing::Test {
 protected:
  pqtest::Harness h;
  // Counts how often scene 1 is built, which is how a test sees that a reward loaded it again.
  int loads1 = 0;

  void SetUp() override {
    ads::settings() = ads::Settings{};
    ads::settings().loadDelaySeconds = 0.5f;
    ads::settings().videoSeconds = 5;
    DataManager::AdMostrado = false;
    PackOpenerManager::adPack = 0;
    h.world().scenes().registerScene(0, [](engine::World& w) { buildStandIn(w, false); });
    h.world().scenes().registerScene(1, [this](engine::World& w) {
      ++loads1;
      buildStandIn(w, true);
    });
  }
  void TearDown() override { ads::settings() = ads::Settings{}; }

  void open(int scene) {
    h.loadScene(scene);
    h.frames(2);
  }
  engine::Button& reward() { return *h.object("Escena/Reward")->getComponent<engine::Button>(); }
  std::string state(int scene) {
    return h.object(scene == 1 ? "Escena/Reward/Segundo" : "Escena/Reward/Primero")
        ->getComponent<engine::Text>()
        ->text;
  }
  bool videoShown() { return h.world().find(ads::LocalProvider::kVideoName) != nullptr; }
  // Leaves the finished video on screen, so a test that goes on must close it. The ASSERT macros
  // need a void function, and a failure here returns from this helper only, not from the calling
  // test.
  void watchToTheEnd() {
    ASSERT_TRUE(h.tap("Escena/Reward"));
    h.wait(0.7);  // the load
    ASSERT_TRUE(videoShown());
    h.wait(5.2);  // the countdown
  }
  void closeVideo() {
    ASSERT_TRUE(h.tap(std::string(ads::LocalProvider::kVideoName) + "/Cerrar"));
    h.frames(2);
  }
};

// Opening the scene a second time must leave one banner among the roots, not two. The later wait
// only checks that the title has moved on from its first promotion.
TEST_F(Adverts, EachSceneStartReplacesItsBannerAtTheBottom) {
  open(0);
  EXPECT_NE(h.world().find(ads::LocalProvider::kBannerName), nullptr);
  open(0);
  int banners = 0;
  for (const auto& root : h.world().roots()) banners += root->name() == ads::LocalProvider::kBannerName;
  EXPECT_EQ(banners, 1);
  h.wait(6.5);  // the promotion rotates
  EXPECT_NE(h.object(std::string(ads::LocalProvider::kBannerName) + "/Titulo")->getComponent<engine::Text>()->text,
            "OPEN A PACK");
}

TEST_F(Adverts, AVideoWatchedAfterALostGuessGameGoesOnWithTheScore) {
  open(1);
  engine::prefs::setInt("score", 37);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  // One frame is far shorter than the load delay, so the button is caught in its loading state.
  h.frames(1);
  EXPECT_EQ(state(1), "LOADING...");
  EXPECT_FALSE(reward().interactable);
  h.wait(0.7);
  ASSERT_TRUE(videoShown());
  // Taken once the video is up, so the difference counts only the load caused by the reward. That
  // load is expected before the video is closed.
  const int before = loads1;
  h.wait(5.2);
  EXPECT_TRUE(DataManager::AdMostrado);
  EXPECT_EQ(loads1, before + 1) << "scene 1 loaded at once";
  EXPECT_EQ(engine::prefs::getInt("score"), 37);
  closeVideo();
  EXPECT_FALSE(videoShown());
  EXPECT_EQ(state(1), "WATCH VIDEO");
}

// A reward that loads scene 1 under the video: the video stays on top, so its
// close is within reach and reported, and later videos play (in the menu too).
TEST_F(Adverts, AVideoOutlivesTheSceneItsRewardLoadsAndLaterVideosStillPlay) {
  open(1);
  watchToTheEnd();
  ASSERT_TRUE(DataManager::AdMostrado);
  h.frames(2);
  GameObject* close = h.world().find(std::string(ads::LocalProvider::kVideoName) + "/Cerrar");
  ASSERT_NE(close, nullptr);
  // Finding the close button is not enough, as the newly loaded scene has a backdrop that takes
  // touches. The raycast at its centre must hit the button itself or a direct child of it.
  GameObject* hit = h.world().events().raycast(h.driver().centerOf(*close));
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == close || hit->parent() == close) << "the close is covered by " << hit->name();
  closeVideo();
  EXPECT_FALSE(ads::RewardedVideo::shared().showing());
  open(0);
  watchToTheEnd();
  EXPECT_EQ(PackOpenerManager::adPack, 1) << "the next video played and paid";
  closeVideo();
  EXPECT_EQ(state(0), "WATCH VIDEO");
}

// However the video panel goes, its show ends and the next video plays.
TEST_F(Adverts, AVideoPanelRemovedByAnythingEndsItsShow) {
  open(0);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  h.wait(0.7);
  ASSERT_TRUE(videoShown());
  // Removes the panel without going through either of its buttons. The frame that follows lets the
  // removal take effect before the show is checked.
  h.world().find(ads::LocalProvider::kVideoName)->destroy();
  h.frames(1);
  EXPECT_FALSE(ads::RewardedVideo::shared().showing());
  EXPECT_EQ(state(0), "WATCH VIDEO");
  watchToTheEnd();
  EXPECT_EQ(PackOpenerManager::adPack, 1);
}

TEST_F(Adverts, VideosWatchedInTheMenuOpenOnePackEach) {
  open(0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    PackOpenerManager::adPack = 0;
    int paid = 0;
    // A second handler beside the component's own counts the calls, so a reward reported twice
    // would show as 2.
    ads::RewardedVideo::shared().rewardedEvent.connect(*h.object("Escena")->getComponent<Bonificado>(),
                                                       [&paid](const ads::Reward&) { ++paid; });
    watchToTheEnd();
    EXPECT_EQ(PackOpenerManager::adPack, 1);
    closeVideo();
    EXPECT_EQ(state(0), "WATCH VIDEO");
    EXPECT_TRUE(reward().interactable);
    EXPECT_EQ(paid, 1);
    // The counting handler holds a reference to `paid`, which ends with this round, so it has to
    // go before the next video. Disconnecting drops the component's handler as well, hence the new
    // connection below; without it the next round would earn no pack.
    ads::RewardedVideo::shared().rewardedEvent.disconnectAll();
    ads::RewardedVideo::shared().rewardedEvent.connect(*h.object("Escena")->getComponent<Bonificado>(),
                                                       [](Bonificado& b, const ads::Reward& r) {
                                                         b.HandleUserEarnedReward(r);
                                                       });
  }
}

TEST_F(Adverts, AnEarlyCloseRestoresTheButtonAndPaysNothing) {
  open(0);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  h.wait(0.7);
  // At 0.7 seconds the video has run for only about 0.2 of its 5 seconds, so no reward is due.
  ASSERT_TRUE(h.tap(std::string(ads::LocalProvider::kVideoName) + "/Saltar"));
  h.frames(2);
  EXPECT_FALSE(videoShown());
  EXPECT_EQ(PackOpenerManager::adPack, 0);
  EXPECT_EQ(state(0), "WATCH VIDEO");
  EXPECT_TRUE(reward().interactable);
}

TEST_F(Adverts, AFailedLoadGivesTheButtonBackWithAShortMessage) {
  ads::settings().failLoads = true;
  open(0);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  h.wait(0.7);
  EXPECT_FALSE(videoShown());
  EXPECT_EQ(state(0), "NO VIDEO");
  // The button works again while the message is still showing. Only the label needs the further
  // 2.1 seconds to return to its usual text.
  EXPECT_TRUE(reward().interactable);
  h.wait(2.1);
  EXPECT_EQ(state(0), "WATCH VIDEO");
}

TEST_F(Adverts, ALoadThatNeverAnswersGivesTheButtonBack) {
  // The load is made far longer than the test waits, so only the component's own timeout can
  // release the button.
  ads::settings().loadDelaySeconds = 1000;
  open(0);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  h.wait(Bonificado::kLoadTimeoutSeconds + 0.2);
  EXPECT_EQ(state(0), "NO VIDEO");
  EXPECT_TRUE(reward().interactable);
}

TEST_F(Adverts, ADestroyedComponentsHandlersAreNotCalled) {
  open(1);
  ASSERT_TRUE(h.tap("Escena/Reward"));
  h.frames(1);
  // The component goes while its load is still pending. The wait then passes the moment the load
  // would have finished.
  h.object("Escena")->destroy();
  h.frames(1);
  h.wait(0.7);
  EXPECT_FALSE(videoShown()) << "nobody asked for it any more";
  EXPECT_FALSE(DataManager::AdMostrado);
}

TEST_F(Adverts, AdvertsOffShowNoBannerAndNoRewardButton) {
  // Set before the scene is opened, since the banner and the button are decided when the scene
  // starts.
  engine::prefs::setInt("settings.adsOff", 1);
  open(0);
  EXPECT_EQ(h.world().find(ads::LocalProvider::kBannerName), nullptr);
  EXPECT_FALSE(h.world().find("Escena/Reward")->activeSelf());
  // The hidden button cannot be tapped, so the handler is called directly. It must refuse by
  // itself, and one second is twice the load delay.
  h.object("Escena")->getComponent<Bonificado>()->VerAnuncioClicked();
  h.wait(1);
  EXPECT_FALSE(videoShown());
}

}  // namespace
