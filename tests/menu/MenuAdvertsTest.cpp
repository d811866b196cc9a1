// The adverts in the real menu scene: the banner strip with the bottom menu
// riding on it, the adverts setting switched while the menu is open, and a
// rewarded video watched from the pack offer opening the chosen pack.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/menu/Bonificado.h"
#include "game/packs/PackOpenerManager.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/packs/PackScreens.h"
#include "services/ads/LocalProvider.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

// Plays the advert flow by tapping through the real scene, then reads the results from the scene's
// objects and from the player's profile. The local provider's banner and video are ordinary
// objects in the world, so finding one by name tells whether it is showing. The waits are worked
// out from the load delay and video length set in the fixture, so changing either means changing
// the waits.
const std::string kOffer = path::kPackOpener + "/panelAnuncio";
const std::string kReward = kOffer + "/btnRewardPack";

// Forty bronze players (rated 50 to 64), enough to fill any bronze pack.
std::string bronzeSquad() {
  std::string rows;
  // Forty players leave room to spare for the 12 cards that a bronze pack adds.
  for (int k = 0; k < 40; ++k) {
    const std::string id = std::to_string(10 + k);
    rows += id + "," + id + ",P. " + id + ",Player " + id + ",Spain,Club,L,20," + std::to_string(50 + k % 15) +
            ",ST,1,60,61,62,63,64,65,,,,,,,Non-Rare\n";
  }
  return rows;
}

class MenuAdverts : public MenuFixture {
 protected:
  MenuAdverts() {
    game::registerPackScreens();
    writeDatabase(bronzeSquad());
    ads::settings() = ads::Settings{};
    // The half second of loading leaves time to act between the tap on the reward button and the
    // start of the video.
    ads::settings().loadDelaySeconds = 0.5f;
    ads::settings().videoSeconds = 3;
    game::PackOpenerManager::adPack = 0;
  }
  ~MenuAdverts() override {
    ads::settings() = ads::Settings{};
    game::PackOpenerManager::adPack = 0;
    // The flag is class-level: left set by a test that failed midway, it would carry over into the
    // next one.
    game::PackOpenerManager::bAnuncioPack = false;
  }

  bool bannerShown() { return harness.world().find(ads::LocalProvider::kBannerName) != nullptr; }
  float barY() { return at(path::kBottomMenu).getComponent<engine::RectTransform>()->anchoredPosition().y; }
  // The player's switch in the settings panel, tapped as a player would.
  void setAdvertsOff(bool off) {
    ASSERT_TRUE(harness.tap("Menu/TopBar/btnAjustes"));
    harness.frames(1);
    // The switch toggles, so it is tapped only when the stored state differs from the wanted one.
    // With 0 stored, asking for off taps it, and asking for on leaves it alone.
    if ((engine::prefs::getInt(ads::kAdvertsOffKey, 0) == 1) != off) {
      ASSERT_TRUE(harness.tap("Menu/panelAjustes/Tarjeta/swAnuncios"));
    }
    ASSERT_TRUE(harness.tap("Menu/panelAjustes/Tarjeta/btnCerrar"));
    harness.frames(1);
  }
  std::string rewardState() { return text(kReward + "/label"); }
};

TEST_F(MenuAdverts, TheBottomMenuRidesOnTheBannerAndDropsWhenAdvertsAreSwitchedOff) {
  startMenuAtHome();
  harness.frames(2);
  ASSERT_TRUE(bannerShown());
  // The bar stands at its layout position plus the height of the banner, and returns to the bare
  // layout position once the banner is gone.
  EXPECT_FLOAT_EQ(barY(), game::menulayout::bars::kBottomMenu.at.y + ads::kBannerHeight);

  setAdvertsOff(true);
  EXPECT_FALSE(bannerShown());
  EXPECT_FLOAT_EQ(barY(), game::menulayout::bars::kBottomMenu.at.y);
  // The offer has not been opened in this test, so the button's own flag is read and not whether
  // it can be seen.
  EXPECT_FALSE(at(kReward).activeSelf());
  EXPECT_FALSE(at(kOffer + "/Nota").activeSelf()) << "no word of a video that is not offered";

  setAdvertsOff(false);
  EXPECT_TRUE(bannerShown());
  EXPECT_FLOAT_EQ(barY(), game::menulayout::bars::kBottomMenu.at.y + ads::kBannerHeight);
  EXPECT_TRUE(at(kReward).activeSelf());
}

TEST_F(MenuAdverts, AMenuStartedWithAdvertsOffHasNoStripAndNoRewardButton) {
  // Stored before the menu starts, so this covers the setting being read at start-up and not the
  // live switch. The key is spelled out, which ties the test to the stored name.
  engine::prefs::setInt("settings.adsOff", 1);
  startMenuAtHome();
  harness.frames(2);
  EXPECT_FALSE(bannerShown());
  EXPECT_FLOAT_EQ(barY(), game::menulayout::bars::kBottomMenu.at.y);
  EXPECT_FALSE(at(kReward).activeSelf());
}

TEST_F(MenuAdverts, AVideoWatchedFromTheOfferOpensTheChosenPackOnceAndChargesIt) {
  startMenuAtHome();
  game::DataManager::jugador.puntos = 500;
  ASSERT_TRUE(harness.tap("Menu/menuBottom/btnPacks"));
  harness.wait(1.5);
  ASSERT_TRUE(harness.tap(path::kPackOpener + "/Sobres/Sobre1"));  // bronze, 50 coins
  harness.wait(0.6);
  ASSERT_TRUE(harness.tap(kReward));
  // One frame after the tap the 0.5 s load is still running, so the button must show the loading
  // text and take no second tap.
  harness.frames(1);
  EXPECT_EQ(rewardState(), game::Bonificado::kLoading);
  EXPECT_FALSE(button(kReward).interactable);
  // Takes the time past the 0.5 s load, so the video has just begun.
  harness.wait(0.7);
  ASSERT_NE(harness.world().find(ads::LocalProvider::kVideoName), nullptr);
  EXPECT_TRUE(game::DataManager::jugador.lMyItems.empty()) << "nothing opens while the video plays";

  harness.wait(3.2);  // watched to the end
  harness.frames(2);
  // The reward arrives when the video ends, before its close button is tapped: 500 - 50 leaves
  // 450.
  EXPECT_EQ(game::DataManager::jugador.puntos, 450);
  EXPECT_EQ(game::DataManager::jugador.lMyItems.size(), 12u);
  ASSERT_TRUE(harness.tap(std::string(ads::LocalProvider::kVideoName) + "/Cerrar"));
  harness.frames(2);
  EXPECT_EQ(harness.world().find(ads::LocalProvider::kVideoName), nullptr);
  EXPECT_EQ(rewardState(), game::Bonificado::kWatch);
  // Lets the opening finish, so that a second charge or a second set of cards would show in the
  // checks below.
  harness.wait(6.5);
  EXPECT_FLOAT_EQ(scale(path::kPackResult).x, 1);
  EXPECT_EQ(game::DataManager::jugador.puntos, 450) << "paid once";
  EXPECT_EQ(game::DataManager::jugador.lMyItems.size(), 12u);
}

// While the pack's video loads or shows, the pack has no other way to open:
// whatever the player tries meanwhile, the pack opens once, by the video, and is
// charged once.
TEST_F(MenuAdverts, WhileThePacksVideoRunsNothingElseOpensOrChargesIt) {
  struct Case {
    const char* what;
    double after;  // seconds after WATCH VIDEO
    // A plain function pointer, so the attempts capture nothing and get the harness as an
    // argument.
    void (*attempt)(Harness&);
  };
  const Case cases[] = {
      {"OPEN tapped while the video loads", 0.2, [](Harness& h) { ASSERT_TRUE(h.tap(kOffer + "/Abrir")); }},
      {"an opening asked for while the video loads", 0.2,
       [](Harness& h) { h.world().findObjectOfType<game::PackOpenerManager>()->AbrirPack(); }},
      {"the offer closed and another pack chosen while the video loads", 0.2,
       [](Harness& h) {
         ASSERT_TRUE(h.tap(kOffer + "/Cerrar"));
         h.frames(1);
         // Choosing another pack must not change what the video pays for: the case still ends with
         // 50 coins taken and 12 cards.
         h.world().findObjectOfType<game::PackOpenerManager>()->NumPackElegido(2);
       }},
      {"an opening asked for while the video shows", 1.0,
       [](Harness& h) { h.world().findObjectOfType<game::PackOpenerManager>()->AbrirPack(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMenuAtHome();
    // The profile is replaced after the menu has started and before any tap, so each case begins
    // with no cards, no opened packs and 500 coins.
    game::DataManager::jugador = game::Player{};
    game::DataManager::jugador.puntos = 500;
    ASSERT_TRUE(harness.tap("Menu/menuBottom/btnPacks"));
    harness.wait(1.5);
    ASSERT_TRUE(harness.tap(path::kPackOpener + "/Sobres/Sobre1"));  // bronze, 50 coins
    harness.wait(0.6);
    ASSERT_TRUE(harness.tap(kReward));
    harness.wait(c.after);
    // The tap on OPEN in the first case still reports success, so it is the unchanged coins below
    // that show it did nothing.
    EXPECT_FALSE(button(kOffer + "/Abrir").interactable);
    c.attempt(harness);
    harness.frames(1);
    EXPECT_EQ(game::DataManager::jugador.puntos, 500) << "nothing opened before the reward";
    // Even the earliest attempt, 0.2 s in, is now about 4.7 s after the tap, past the 3.5 s of
    // load and video.
    harness.wait(4.5);  // the rest of the load, the video to its end
    ASSERT_NE(harness.world().find(ads::LocalProvider::kVideoName), nullptr);
    ASSERT_TRUE(harness.tap(std::string(ads::LocalProvider::kVideoName) + "/Cerrar"));
    harness.wait(6.5);
    EXPECT_EQ(game::DataManager::jugador.puntos, 450) << "opened and charged once";
    EXPECT_EQ(game::DataManager::jugador.numPackAbiertos, 1);
    EXPECT_EQ(game::DataManager::jugador.lMyItems.size(), 12u);
    // The flag must be down again at the end, or the pack would stay tied to a video that is over.
    EXPECT_FALSE(game::PackOpenerManager::bAnuncioPack);
  }
}

}  // namespace
}  // namespace pqtest
