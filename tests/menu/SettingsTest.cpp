// The menu's settings panel on the real menu scene: every switch acts at once
// and is there again after a restart, the volume scales what is played, the
// leaderboard address is checked and tried without holding up the frames, the
// progress reset puts the save file aside and starts afresh (and CANCEL does
// nothing), and the keyboard stays on the open panel.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/platform/StoredFiles.h"
#include "engine/ui/EventSystem.h"
#include "game/daily/DailyDate.h"
#include "game/daily/DailySession.h"
#include "game/daily/DailyStore.h"
#include "game/menu/Bonificado.h"
#include "game/menu/SettingsPanel.h"
#include "game/menu/SettingsRules.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/packs/PackScreens.h"
#include "game/ui/Accessibility.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"
#include "services/ads/LocalProvider.h"
#include "services/cloud/App.h"
#include "services/cloud/Settings.h"
#include "game/menu/Attributos.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

namespace fs = std::filesystem;

// Drives the settings panel of the real menu by taps, typing and keys, then compares what the
// panel shows, what the running world does and what the preferences or files hold. A restart reads
// the preferences from disk again and builds the menu anew, which separates stored state from
// state left in memory. Address tests use loopback sockets and wait in real time while frames go
// on. The reset tests extend the fixture with a profile whose bytes are kept for comparison, and
// one of them kills a forked child part way through a reset.
const std::string kPanel = "Menu/panelAjustes";
const std::string kCard = kPanel + "/Tarjeta";
const std::string kGear = "Menu/TopBar/btnAjustes";
const std::string kSoundButton = "Menu/TopBar/btnSonido";
const std::string kConfirm = kPanel + "/panelConfirmar";
const std::string kConfirmCard = kConfirm + "/Tarjeta";
const std::string kRewardPack = "Menu/Paneles/pPackOpener/panelAnuncio/btnRewardPack";

// Climbs from the object to its root, putting each parent's name in front: btnReset, then
// Tarjeta/btnReset, and so on, which gives the same form as the path constants above. A null
// object gives an empty path.
std::string pathOf(const engine::GameObject* o) {
  std::string path;
  for (; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// Reads in binary so that two files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A loopback port nobody listens on: bound, then closed.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which asks the system to pick a free one; getsockname then writes the chosen
  // port back into this structure.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  // The port is held in network byte order and has to be turned into the host's before it is
  // printed into an address.
  return ntohs(address.sin_port);
}

// Advert settings and the cloud address are process-wide, so both are put back in the constructor,
// before a menu is built, and again in the destructor for the tests that follow.
class Settings : public MenuFixture {
 protected:
  Settings() {
    game::registerPackScreens();
    ads::settings() = ads::Settings{};
    resetLeaderboardChoice();
  }
  ~Settings() override {
    ads::settings() = ads::Settings{};
    resetLeaderboardChoice();
  }
  // Drops the application object and the two start-up sources of an address, the command line's
  // and the environment's. Either of them would outrank the address that the panel stores.
  static void resetLeaderboardChoice() {
    cloud::App::resetDefaultInstance();
    cloud::settings::setDatabaseUrl("");
    ::unsetenv("PITCHQUIZ_LEADERBOARD_URL");
  }

  void openSettings() {
    harness.tap(kGear);
    harness.frames(1);
    // A failed ASSERT leaves only this helper, not the test that called it, so a test goes on to
    // its own checks after the failure is recorded.
    ASSERT_TRUE(active(kPanel));
  }
  game::SettingsPanel& panel() { return *harness.world().findObjectOfType<game::SettingsPanel>(); }
  // The knob sits right of the switch's centre when on and left of it when off, so the sign of its
  // x position is the state the player sees.
  bool knobOn(const std::string& switchPath) { return position(switchPath + "/Bola").x > 0; }
  // A process started again on the same data: preferences read from disk, the
  // world's sound and window state back to a new world's, the menu built anew.
  void restart() {
    harness.restartPreferences();
    // With sound and window requests back at their defaults, a mute or a volume seen after the
    // menu starts can only have come from the stored preferences.
    harness.world().audio() = engine::AudioQueue{};
    harness.world().window() = engine::WindowRequests{};
    startMenu();
  }
  // Types into the address field (a tap gives it the focus).
  void typeUrl(const std::string& text) {
    // The field may still hold an earlier address; it is emptied first so that the typed text is
    // the whole content.
    at(kCard + "/txtUrl").getComponent<engine::InputField>()->setText("");
    harness.tap(kCard + "/txtUrl");
    harness.type(text);
    harness.frames(1);
  }
  // Runs frames until the test's answer is in, at most `seconds` of wall time.
  std::string awaitTestResult(double seconds = 15) {
    // Real time is measured, not frame time, because the answer comes from real sockets. When the
    // limit passes, the text then on show is returned, so a test that hangs fails on the
    // comparison instead of blocking the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (panel().testing() && std::chrono::steady_clock::now() < deadline) {
      harness.frames(1);
      // A short pause between frames leaves the processor to the connection attempt instead of
      // spinning through thousands of frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more frame after the test has ended, so that the text read below is the settled one.
    harness.frames(1);
    return text(kCard + "/txtResultado");
  }
};

// Each switch: what it changes at once in the running game, and its key.
struct SwitchCase {
  const char* name;
  // Relative to the card, as in swSonido; the card's path is put in front in the loop.
  const char* path;
  const char* key;
  // The sound switch starts on although its key names the opposite, settings.soundOff: knob on
  // goes with 0 and knob off with 1. The other two start off with 0.
  bool startsOn;  // the switch's state on a first start
  std::function<bool(engine::World&)> inEffect;
};

TEST_F(Settings, EachSwitchActsAtOnceAndIsStillOnAfterARestart) {
  const SwitchCase cases[] = {
      {"sound off", "swSonido", "settings.soundOff", true,
       [](engine::World& w) {
         // Being muted is not enough: the top bar's icon must have changed too, since it shows the
         // same state outside the panel.
         const auto* icon = w.find(kSoundButton + "/Icono")->getComponent<engine::Image>();
         return w.audio().muted && icon->sprite->name == "mute";
       }},
      {"adverts off", "swAnuncios", "settings.adsOff", false,
       [](engine::World& w) {
         // Three effects are needed together: the adverts flag, the pack offer's video button
         // hidden, and the banner object gone from the world.
         return ads::advertsOff() && !w.find(kRewardPack)->activeSelf() &&
                w.find(ads::LocalProvider::kBannerName) == nullptr;
       }},
      {"full screen", "swPantalla", "settings.fullscreen", false,
       [](engine::World& w) { return w.window().fullscreen == std::optional<bool>(true); }},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the preferences makes each case a first start, so no case inherits what the one
    // before it stored.
    engine::prefs::deleteAll();
    startMenuAtHome();
    harness.wait(1);  // the menu's banner strip has loaded
    // The banner must be there first, or its absence after the tap on the adverts switch would say
    // nothing.
    ASSERT_NE(harness.world().find(ads::LocalProvider::kBannerName), nullptr);
    openSettings();
    const std::string sw = kCard + "/" + c.path;
    EXPECT_EQ(knobOn(sw), c.startsOn);
    EXPECT_FALSE(c.inEffect(harness.world()));

    harness.tap(sw);
    harness.frames(1);
    EXPECT_EQ(knobOn(sw), !c.startsOn);
    EXPECT_TRUE(c.inEffect(harness.world()));
    // One tap from a first start stores 1 for each switch, whichever way its knob moved: sound
    // goes from on to off, adverts off and full screen from off to on.
    EXPECT_EQ(engine::prefs::getInt(c.key), 1);

    restart();
    openSettings();
    EXPECT_EQ(knobOn(sw), !c.startsOn) << "the switch shows the stored state";
    EXPECT_EQ(engine::prefs::getInt(c.key), 1);
    // The second tap works from the restored state, so it must bring back both the first knob
    // position and 0, not store 1 again.
    harness.tap(sw);
    harness.frames(1);
    EXPECT_EQ(knobOn(sw), c.startsOn);
    EXPECT_EQ(engine::prefs::getInt(c.key), 0);
  }
}

// Each display choice: what shows on its pill (or switch) and in the running
// world after a tap, its stored value, and both again after a restart.
struct ChoiceCase {
  const char* name;
  const char* path;  // under the display card
  const char* key;
  std::string stored;  // after one tap from a first start
  std::string shown;   // the pill's text then ("" for the switch)
  std::function<bool(engine::World&)> inEffect;
};

TEST_F(Settings, EachDisplayChoiceActsAtOnceAndIsStillChosenAfterARestart) {
  const std::string display = kPanel + "/panelPantalla/Tarjeta/";
  // One entry pairs a standard colour with its colour-blind replacement. The world is asked what
  // it shows for the standard one, so the check covers the mapping and not just the stored name.
  const game::ui::PaletteEntry right = game::ui::palettes::kColourBlind[1];
  const ChoiceCase cases[] = {
      {"palette", "btnPaleta", "settings.palette", "colourblind", "COLOUR-BLIND SAFE",
       [right](engine::World& w) {
         return w.appearance().shown(right.standard) == engine::Color::rgba8(0x56, 0xB4, 0xE9);
       }},
      {"text size", "btnTamano", "settings.textScale", "125", "125 %",
       [](engine::World& w) { return w.appearance().textScale == 1.25f; }},
      {"reduced motion", "swMovimiento", "settings.reducedMotion", "1", "",
       [](engine::World& w) { return w.tweens().calm && game::ui::reducedMotion(); }},
      {"language", "btnIdioma", "settings.language", "en", "English",
       [](engine::World&) { return game::ui::language() == "en"; }},
  };
  // The case relies on entry 1 being the right-answer button's colour; a reordered palette table
  // stops the test here instead of comparing the wrong colour.
  ASSERT_EQ(right.standard, game::ui::colour::kRightButton);
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::prefs::deleteAll();
    startMenuAtHome();
    openSettings();
    harness.tap(kCard + "/btnPantalla");
    harness.frames(1);
    ASSERT_TRUE(active(kPanel + "/panelPantalla"));
    // Checked before the tap, so that an effect already in place cannot pass for the work of the
    // tap.
    EXPECT_FALSE(c.inEffect(harness.world()));
    const std::string where = display + c.path;
    // Text size and reduced motion are stored as integers, palette and language as strings.
    // Integers are turned into text so that one expected value serves both kinds: 125 becomes
    // "125".
    auto storedValue = [&] {
      return std::string(c.key) == "settings.textScale" || std::string(c.key) == "settings.reducedMotion"
                 ? std::to_string(engine::prefs::getInt(c.key))
                 : engine::prefs::getString(c.key);
    };
    auto showsChoice = [&] { return !c.shown.empty() ? text(where + "/Texto") == c.shown : knobOn(where); };

    harness.tap(where);
    harness.frames(1);
    EXPECT_TRUE(c.inEffect(harness.world()));
    EXPECT_EQ(storedValue(), c.stored);
    EXPECT_TRUE(showsChoice());

    restart();
    // Read before the settings are opened, so the choice has to be applied by the menu's start and
    // not by building or showing the panel.
    EXPECT_TRUE(c.inEffect(harness.world())) << "in effect from the start";
    openSettings();
    harness.tap(kCard + "/btnPantalla");
    harness.frames(1);
    EXPECT_TRUE(showsChoice()) << "the pill shows the stored choice";
  }
  // Back to a first start's look, for the tests after this one.
  engine::prefs::deleteAll();
  // Deleting the keys changes only the store; the look already applied to the world needs this
  // call to follow.
  game::ui::applyAppearance(harness.world());
}

TEST_F(Settings, EveryChoiceComesRoundAgainAndAHandEditedValueFallsBack) {
  startMenuAtHome();
  openSettings();
  harness.tap(kCard + "/btnPantalla");
  harness.frames(1);
  const std::string display = kPanel + "/panelPantalla/Tarjeta/";
  std::vector<std::string> seen;
  // Three sizes and three taps: from 100 the pill goes to 125, then 150, and the third tap comes
  // back to 100.
  for (int i = 0; i < 3; ++i) {
    harness.tap(display + "btnTamano");
    harness.frames(1);
    seen.push_back(text(display + "btnTamano/Texto"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"125 %", "150 %", "100 %"}));
  std::set<std::string> languages;
  // As many taps as there are languages. The set reaches full size only if no language came twice,
  // and ending on "system", where a first start begins, shows that the round closes.
  for (std::size_t i = 0; i < game::ui::kLanguages.size(); ++i) {
    harness.tap(display + "btnIdioma");
    harness.frames(1);
    languages.insert(game::ui::language());
  }
  EXPECT_EQ(languages.size(), game::ui::kLanguages.size()) << "each language once, then the first again";
  EXPECT_EQ(game::ui::language(), "system");

  // Values that no tap can produce are written straight to the store: an unknown palette, a size
  // off the list, and a language that looks like a path.
  engine::prefs::setString("settings.palette", "sepia");
  engine::prefs::setInt("settings.textScale", 400);
  engine::prefs::setString("settings.language", "../../etc");
  EXPECT_EQ(game::ui::palette(), game::ui::Palette::Standard);
  // An unlisted size gives the default of 100, not the nearest one: 400 does not become 150.
  EXPECT_EQ(game::ui::textScalePercent(), 100);
  EXPECT_EQ(game::ui::language(), "system");
  engine::prefs::deleteAll();
  game::ui::applyAppearance(harness.world());
}

TEST_F(Settings, SoundIsOnlyStoredStateAfterARestartAndAdvertsComeBackAtOnce) {
  startMenuAtHome();
  openSettings();
  harness.tap(kCard + "/swSonido");
  harness.frames(1);
  restart();
  EXPECT_TRUE(harness.world().audio().muted) << "the stored choice, not a new world's default";

  // Adverts back on: the pack offer's video button is offered again, a banner too.
  engine::prefs::setInt("settings.adsOff", 1);
  // The preference is already set when this menu is built, so hidden adverts here come from the
  // start and not from a tap.
  startMenuAtHome();
  harness.wait(1);
  EXPECT_FALSE(at(kRewardPack).activeSelf());
  EXPECT_EQ(harness.world().find(ads::LocalProvider::kBannerName), nullptr);
  openSettings();
  harness.tap(kCard + "/swAnuncios");
  // A whole second and not one frame, because the banner needs time to load before it can be
  // found.
  harness.wait(1);
  EXPECT_TRUE(at(kRewardPack).activeSelf());
  EXPECT_NE(harness.world().find(ads::LocalProvider::kBannerName), nullptr);
}

TEST_F(Settings, TheTopBarSoundButtonAndThePanelSwitchAgree) {
  startMenuAtHome();
  openSettings();
  const std::string sw = kCard + "/swSonido";
  EXPECT_TRUE(knobOn(sw));
  // The top bar's button is under the panel's dimmed layer: pressed as its own handler would be.
  button(kSoundButton).onClick.emit();
  harness.frames(1);
  // The panel is open all the while: its knob has to follow a change made elsewhere, without being
  // closed and opened again.
  EXPECT_TRUE(harness.world().audio().muted);
  EXPECT_FALSE(knobOn(sw));
  EXPECT_EQ(engine::prefs::getInt("settings.soundOff"), 1);
  harness.tap(sw);
  harness.frames(1);
  EXPECT_FALSE(harness.world().audio().muted);
  // The other direction: a tap on the panel's switch must also change the icon in the top bar.
  EXPECT_EQ(at(kSoundButton + "/Icono").getComponent<engine::Image>()->sprite->name, "sound");
}

TEST_F(Settings, TheVolumeScalesEveryPlayAndIsKept) {
  startMenuAtHome();
  openSettings();
  // Each tap takes off a tenth, so three taps go from the full volume of a first start to 0.7.
  for (int i = 0; i < 3; ++i) harness.tap(kCard + "/Volumen/btnMenos");
  harness.frames(1);
  EXPECT_FLOAT_EQ(harness.world().audio().volume, 0.7f);
  EXPECT_EQ(text(kCard + "/Volumen/txtVolumen"), "70 %");
  // Taking empties the queue of earlier plays, so what is taken after the next tap belongs to that
  // tap.
  harness.world().audio().take();
  harness.tap(kCard + "/Volumen/btnMas");  // its click plays before the change
  const auto plays = harness.world().audio().take();
  ASSERT_FALSE(plays.empty());
  // The play carries the volume in force when it was queued, 0.7, while the world is already at
  // 0.8 on the next line.
  EXPECT_NEAR(plays.back().volume, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(harness.world().audio().volume, 0.8f);

  // Dragged to the track's left end: silent, and stored once the pointer lifts.
  harness.drag(kCard + "/Volumen/sldVolumen", {-200, 0}, 0.2);
  harness.frames(1);
  EXPECT_FLOAT_EQ(harness.world().audio().volume, 0.0f);
  // The fallback passed here is 1, so a key that was never written would read as full volume and
  // fail; only a stored 0 passes.
  EXPECT_FLOAT_EQ(engine::prefs::getFloat("settings.volume", 1), 0.0f);

  harness.tap(kCard + "/Volumen/btnMas");
  // No frame runs between the tap and the restart, so a button's change must reach the store with
  // the tap: 0 plus one step gives the 0.1 expected next.
  restart();
  EXPECT_FLOAT_EQ(harness.world().audio().volume, 0.1f);
  openSettings();
  EXPECT_EQ(text(kCard + "/Volumen/txtVolumen"), "10 %");
}

TEST_F(Settings, AddressesThatAreNotHttpAreRefusedAndNotStored) {
  struct Case {
    const char* typed;
    const char* says;
  };
  const Case cases[] = {
      {"ftp://example.org", "Only http:// and https:// addresses"},
      {"example.org:8080", "Only http:// and https:// addresses"},
      {"file:///etc/passwd", "Only http:// and https:// addresses"},
      {"http://", "The address has no server name"},
      {"https://:443/x", "The address has no server name"},
      {"http://user@host", "No user names in the address"},
  };
  startMenuAtHome();
  openSettings();
  // TEST and SAVE must both refuse with the same reason. The text is read straight after each tap,
  // with no frame between, because the refusal needs no answer from a server.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeUrl(c.typed);
    harness.tap(kCard + "/btnProbar");
    EXPECT_EQ(text(kCard + "/txtResultado"), c.says);
    EXPECT_FALSE(panel().testing()) << "nothing is tried";
    harness.tap(kCard + "/btnGuardar");
    EXPECT_EQ(text(kCard + "/txtResultado"), c.says);
    // The key must be absent altogether; a refused address stored in any form would be used at the
    // next start.
    EXPECT_FALSE(engine::prefs::hasKey("settings.leaderboardUrl"));
  }
}

// Needs no menu, because the check works on the string alone. An address is either taken whole,
// with just its scheme put in lower case, or refused with a reason; nothing is trimmed to make it
// fit.
TEST(SettingsAddresses, OnlyAddressesThatParseAreTakenWholeAndNeverCut) {
  using game::settingsrules::checkUrl;
  const std::string port = "The port must be a number from 1 to 65535";
  const std::string host = "The server name is not valid";
  const std::string query = "No ? or # in the address: the leaderboard adds its own";
  const struct {
    std::string typed;
    std::string says;    // the refusal; "" taken
    std::string stored;  // when taken
    bool plainRemote = false;
  } cases[] = {
      {"HTTP://127.0.0.1:8080", "", "http://127.0.0.1:8080"},
      {"HtTpS://board.example/base", "", "https://board.example/base"},
      {"http://[::1]:8080", "", "http://[::1]:8080"},
      {"http://localhost:1", "", "http://localhost:1"},
      {"http://board.example", "", "http://board.example", true},
      {"http://10.0.0.2:80", "", "http://10.0.0.2:80", true},
      {"http://[::1", host, ""},
      {"http://[::1]x", host, ""},
      {"http://bad!host", host, ""},
      {"http://127.0.0.1:99999", port, ""},
      {"http://127.0.0.1:0", port, ""},
      {"http://127.0.0.1:", port, ""},
      {"http://host:80a", port, ""},
      {"http://host/x?y=1", query, ""},
      {"http://host/#top", query, ""},
      {"http://h/" + std::string(600, 'a'), "The address is longer than 512 characters", ""},
  };
  for (const auto& c : cases) {
    const auto check = checkUrl(c.typed);
    EXPECT_EQ(check.problem, c.says) << c.typed;
    // The address and the flag mean something only for an address that was taken, so refused rows
    // compare the reason alone.
    if (c.says.empty()) {
      EXPECT_EQ(check.url, c.stored) << c.typed;
      EXPECT_EQ(check.plainRemote, c.plainRemote) << c.typed;
    }
  }
}

TEST_F(Settings, AFailedTestOrAPlainRemoteAddressIsAskedAboutBeforeSaving) {
  startMenuAtHome();
  openSettings();
  // A loopback address, so the question that follows can only come from the failed test and not
  // from the rule on unencrypted remote servers.
  const std::string down = "http://127.0.0.1:" + std::to_string(closedPort());
  typeUrl(down);
  harness.tap(kCard + "/btnProbar");
  ASSERT_EQ(awaitTestResult(), "No server answers at that address");
  harness.tap(kCard + "/btnGuardar");
  EXPECT_EQ(text(kCard + "/txtResultado"), "Its test failed. SAVE again to keep it");
  EXPECT_FALSE(engine::prefs::hasKey("settings.leaderboardUrl")) << "asked, not stored";

  typeUrl("HTTP://board.example:9");  // another address: asked about on its own grounds
  harness.tap(kCard + "/btnGuardar");
  EXPECT_EQ(text(kCard + "/txtResultado"), "Unencrypted: http:// shows your secret. SAVE again to keep it")
      << text(kCard + "/txtResultado");
  EXPECT_FALSE(engine::prefs::hasKey("settings.leaderboardUrl"));
  // The same address saved a second time counts as the answer to the question. It is stored in its
  // normalised form, with the scheme in lower case.
  harness.tap(kCard + "/btnGuardar");
  harness.frames(2);
  EXPECT_EQ(engine::prefs::getString("settings.leaderboardUrl"), "http://board.example:9")
      << "kept when asked twice";
}

TEST_F(Settings, AServerThatIsDownIsReportedWithoutHoldingUpTheFrames) {
  startMenuAtHome();
  openSettings();
  typeUrl("http://127.0.0.1:" + std::to_string(closedPort()));
  harness.tap(kCard + "/btnProbar");
  // Read with no frame after the tap: had the tap waited for the connection, the failure message
  // would be here already.
  EXPECT_EQ(text(kCard + "/txtResultado"), "Testing...") << "the tap's frame ends before any answer";
  EXPECT_EQ(awaitTestResult(), "No server answers at that address");
  EXPECT_EQ(at(kCard + "/txtResultado").getComponent<engine::Text>()->color, game::menulayout::kNegative);
}

TEST_F(Settings, AServerThatTakesTheConnectionButNeverAnswersTimesOut) {
  // Listening, so the connection is made, but nobody ever reads or answers.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections for a listening socket by itself and queues them, so the
  // client connects although accept is never called. Four places in the queue are more than the
  // test uses.
  ASSERT_EQ(::listen(fd, 4), 0);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  startMenuAtHome();
  openSettings();
  typeUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
  harness.tap(kCard + "/btnProbar");
  // The panel's own time limit has to run out within the helper's 15 seconds; otherwise the text
  // would still be "Testing...".
  EXPECT_EQ(awaitTestResult(), "The server did not answer in time");
  ::close(fd);
}

TEST_F(Settings, SavingAnAddressSwitchesTheLeaderboardAtOnceAndBackToTheEmbeddedOne) {
  startMenuAtHome();
  openSettings();
  const std::string address = "http://127.0.0.1:" + std::to_string(closedPort());
  typeUrl(address);
  // Saved without being tested first. An untested loopback address raises no question, so one tap
  // is enough even though nobody listens there.
  harness.tap(kCard + "/btnGuardar");
  harness.frames(2);
  EXPECT_EQ(engine::prefs::getString("settings.leaderboardUrl"), address);
  ASSERT_NE(cloud::App::defaultInstance(), nullptr);
  EXPECT_EQ(cloud::App::defaultInstance()->options().databaseUrl, address);
  // board() is the backend the fixture supplies. A different pointer shows that the leaderboard
  // was moved to another database and not merely relabelled.
  EXPECT_NE(cloud::Database::defaultInstance()->backend().get(), static_cast<cloud::Backend*>(&board()))
      << "a new database for the new address";
  // Saving rebuilds the menu, so the objects of the old panel are gone; each check below finds its
  // object again by path.
  ASSERT_TRUE(active(kPanel)) << "the rebuilt menu shows the panel again";
  EXPECT_EQ(text(kCard + "/txtResultado"), "Saved: the leaderboard is switched");
  EXPECT_EQ(text(kCard + "/txtEnUso"), "In use: " + address);
  EXPECT_EQ(at(kCard + "/txtUrl").getComponent<engine::InputField>()->text(), address);

  // Saving a cleared field removes the key instead of storing an empty address, and the
  // leaderboard goes back to the one on this device.
  typeUrl("");
  harness.tap(kCard + "/btnGuardar");
  harness.frames(2);
  EXPECT_FALSE(engine::prefs::hasKey("settings.leaderboardUrl"));
  EXPECT_EQ(cloud::App::defaultInstance()->options().databaseUrl, "");
  EXPECT_EQ(text(kCard + "/txtEnUso"), "In use: this device's leaderboard");
}

TEST_F(Settings, AnAddressGivenAtStartUpKeepsPrecedenceOverTheStoredOne) {
  ::setenv("PITCHQUIZ_LEADERBOARD_URL", "http://env.example:1", 1);
  engine::prefs::setString("settings.leaderboardUrl", "http://stored.example:2");
  // The order is command line, then environment, then the stored address. Each step adds or
  // removes one source and reads which address wins.
  EXPECT_EQ(cloud::settings::databaseUrl(), "http://env.example:1");
  cloud::settings::setDatabaseUrl("http://cli.example:3");
  EXPECT_EQ(cloud::settings::databaseUrl(), "http://cli.example:3");
  cloud::settings::setDatabaseUrl("");
  ::unsetenv("PITCHQUIZ_LEADERBOARD_URL");
  EXPECT_EQ(cloud::settings::databaseUrl(), "http://stored.example:2") << "used when nothing else is given";

  ::setenv("PITCHQUIZ_LEADERBOARD_URL", "http://env.example:1", 1);
  startMenuAtHome();
  openSettings();
  EXPECT_EQ(text(kCard + "/txtEnUso"), "In use: http://env.example:1 (given at start-up)");
  typeUrl("https://other.example");
  harness.tap(kCard + "/btnGuardar");
  harness.frames(1);
  // The new address is stored for later starts, while the running application keeps the one from
  // the environment, as the two address checks below show.
  EXPECT_EQ(engine::prefs::getString("settings.leaderboardUrl"), "https://other.example");
  EXPECT_EQ(text(kCard + "/txtResultado"), "Saved: used when the game starts without an address");
  EXPECT_EQ(cloud::App::defaultInstance()->options().databaseUrl, "http://env.example:1");
  EXPECT_TRUE(active(kPanel)) << "no rebuild: nothing changed in this run";
}

// Adds a profile with progress in every place a reset touches: save file, preferences, counters
// and daily history. The bytes of each file are kept so that a copy set aside can be compared with
// the original.
class SettingsReset : public Settings {
 protected:
  // A profile with progress, as an earlier run left it.
  void startWithProgress() {
    game::Player p;
    p.puntos = 1234;
    p.highScore = 77;
    p.aciertosTotalesJugador = 40;
    game::SaveSystem::SavePlayer(p);
    // The marks of a game that has been started before. Without them the menu would treat this
    // profile as a first start, and the values written here might not survive it.
    for (const char* key : {"monedasinicio", "20to21", "gdpr"}) engine::prefs::setInt(key, 1);
    engine::prefs::setInt("packcoins", 1234);
    engine::prefs::setInt("recordhl", 9);
    engine::prefs::setFloat("settings.volume", 0.5f);
    engine::prefs::setInt("settings.adsOff", 1);
    game::Attributos counters;
    counters.SinPistas = 12;
    game::contadores::guardar(counters);
    engine::stored::flush();  // the counters are written on the writer thread
    // Read only after the flush above; read earlier, the counters' file could still be missing or
    // hold older content.
    before = fileBytes(save());
    countersBefore = fileBytes(game::contadores::ruta());
    game::daily::StoredDaily daily;
    daily.history.record(*game::daily::parseDate("2026-12-20"), game::daily::Mode::Guess, true);
    ASSERT_TRUE(game::daily::saveStore(daily));
    dailyBefore = fileBytes(game::daily::storePath());
    startMenu();
    // Makes sure the menu loaded the written profile, so that later checks of 1234 or of its loss
    // mean something.
    ASSERT_EQ(game::DataManager::jugador.puntos, 1234);
    openSettings();
    harness.tap(kCard + "/btnReset");
    harness.frames(1);
    // The helper ends with the confirmation open; the caller's next step is to tap CANCEL or
    // CONFIRM.
    ASSERT_TRUE(active(kConfirm));
  }
  fs::path save() const { return game::SaveSystem::SaveFilePath(); }
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(harness.dataDir()))
      if (e.path().filename().string().rfind("player21.qdb.reset-", 0) == 0) out.push_back(e.path());
    return out;
  }
  std::vector<fs::path> countersSetAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(harness.dataDir()))
      if (e.path().filename().string().rfind("counters.json.reset-", 0) == 0) out.push_back(e.path());
    return out;
  }
  std::vector<fs::path> dailySetAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(harness.dataDir()))
      if (e.path().filename().string().rfind("daily.json.reset-", 0) == 0) out.push_back(e.path());
    return out;
  }
  std::string before;
  std::string countersBefore;
  std::string dailyBefore;
};

TEST_F(SettingsReset, CancelChangesNothing) {
  startWithProgress();
  harness.tap(kConfirmCard + "/btnCancelar");
  harness.frames(1);
  EXPECT_FALSE(active(kConfirm));
  EXPECT_TRUE(active(kPanel));
  // Byte equality also catches a save file that was rewritten with the same progress but other
  // content.
  EXPECT_EQ(fileBytes(save()), before);
  EXPECT_TRUE(setAside().empty());
  EXPECT_EQ(game::DataManager::jugador.puntos, 1234);
  EXPECT_EQ(engine::prefs::getInt("recordhl"), 9);
  EXPECT_TRUE(countersSetAside().empty());
  EXPECT_TRUE(dailySetAside().empty());
  // The counters in memory are checked as well as the files, since a reset could clear them
  // without touching the disk.
  EXPECT_EQ(game::ScoresAttributesManager::atrib().SinPistas, 12);
}

TEST_F(SettingsReset, ResetMovesTheProfileAsideAndStartsAfreshKeepingTheSettings) {
  startWithProgress();
  harness.tap(kConfirmCard + "/btnConfirmar");
  harness.wait(1);
  const std::vector<fs::path> kept = setAside();
  // Exactly one copy: none would mean lost progress, and more would mean that one reset moved
  // things twice.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fileBytes(kept[0]), before) << "the old profile, whole, under its new name";
  const std::vector<fs::path> counters = countersSetAside();
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_EQ(fileBytes(counters[0]), countersBefore) << "the scores screen's counters go aside with it";
  // The file going aside is not enough: the counters already loaded must drop to 0, or the next
  // save would write the old ones back.
  EXPECT_EQ(game::ScoresAttributesManager::atrib().SinPistas, 0);
  const std::vector<fs::path> daily = dailySetAside();
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(fileBytes(daily[0]), dailyBefore) << "the daily history and its streak go aside too";
  EXPECT_TRUE(game::daily::DailySession::stored().history.played().empty()) << "no streak after a reset";
  // A first start: the starting coins, no record, no guesses.
  EXPECT_EQ(game::DataManager::jugador.puntos, game::PersistentManager::kStartingCoins);
  EXPECT_EQ(game::DataManager::jugador.highScore, 0);
  EXPECT_EQ(game::DataManager::jugador.aciertosTotalesJugador, 0);
  EXPECT_EQ(text(path::kCoins), std::to_string(game::PersistentManager::kStartingCoins));
  EXPECT_EQ(stored()->puntos, game::PersistentManager::kStartingCoins) << "the fresh profile is saved";
  EXPECT_EQ(engine::prefs::getInt("recordhl"), 0);
  EXPECT_FALSE(active(kPanel));
  EXPECT_FALSE(active(path::kConsent)) << "the consent given is kept";
  // These are the values that startWithProgress stored, 0.5 and 1: preferences of the player are
  // kept while progress goes.
  EXPECT_FLOAT_EQ(engine::prefs::getFloat("settings.volume"), 0.5f);
  EXPECT_EQ(engine::prefs::getInt("settings.adsOff"), 1);

  // A second reset never replaces the first one's copy.
  openSettings();
  harness.tap(kCard + "/btnReset");
  harness.tap(kConfirmCard + "/btnConfirmar");
  harness.wait(1);
  // Two copies after two resets about a second apart, so the names must differ even when resets
  // follow each other closely.
  EXPECT_EQ(setAside().size(), 2u);
}

// The reset killed (SIGKILL) right after each of its steps, in a child process
// on the same data folder: the next start has either the old progress whole or
// a first start with the starting coins, never a profile without its coins.
TEST_F(SettingsReset, AResetKilledAfterAnyStepLeavesTheOldProgressOrAFirstStart) {
  // The names of the steps in the order the reset reports them. They label the failures; the child
  // itself only counts the reports.
  const std::vector<std::string> steps = {"packcoins", "20to21",   "monedasinicio",
                                          "profile",   "counters", "recordhl"};
  // k is the number of steps finished before the kill: 0 dies before any, 6 after the last. The
  // bound is inclusive so that the last step is covered too.
  for (std::size_t k = 0; k <= steps.size(); ++k) {
    // "profile" is the fourth name, so it is done from k = 4 on. With k = 3 the three coin
    // preferences have been handled but the save file is still in place.
    const bool committed = k > 3;  // killed after the profile went aside
    SCOPED_TRACE(k == 0 ? std::string("killed before any step") : "killed after " + steps[k - 1]);
    // The progress of an earlier run, and no copy of an earlier reset.
    for (const auto& e : fs::directory_iterator(harness.dataDir()))
      if (e.path().filename().string().find(".reset-") != std::string::npos) fs::remove(e.path());
    game::Player p;
    p.puntos = 1234;
    // An owned item beside the coins lets a mixed state show: the coins of one profile with the
    // items of another.
    p.lMyItems = {"10_3"};
    game::SaveSystem::SavePlayer(p);
    for (const char* key : {"monedasinicio", "20to21", "gdpr"}) engine::prefs::setInt(key, 1);
    engine::prefs::setInt("packcoins", 600);
    engine::prefs::setInt("recordhl", 9);

    // The child works on the same data folder but on its own copy of memory, so the kill leaves
    // the parent with nothing but the files to judge by.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::size_t done = 0;
      // SIGKILL cannot be caught, so no destructor or exit handler gets to finish a write. Only
      // what had reached the disk remains.
      if (k == 0) ::raise(SIGKILL);
      game::settingsrules::resetProgress([&](std::string_view) {
        // Called after each finished step. For k = 4 the fourth call, the one for the profile, is
        // where the child dies.
        if (++done == k) ::raise(SIGKILL);
      });
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that leaves by _exit means the reset reported fewer than k steps, so the list above
    // and the reset no longer agree.
    EXPECT_TRUE(WIFSIGNALED(status));

    // The parent still holds a profile in memory; clearing it makes the values below come from the
    // files the child left.
    game::DataManager::jugador = game::Player{};
    restart();
    EXPECT_FALSE(active(path::kConsent));
    if (committed) {
      EXPECT_EQ(game::DataManager::jugador.puntos, game::PersistentManager::kStartingCoins);
      EXPECT_TRUE(game::DataManager::jugador.lMyItems.empty());
    } else {
      // Exactly 1234, also for k = 1 to 3, where the coin preferences were already handled: the
      // next start must not add starting coins to the old profile.
      EXPECT_EQ(game::DataManager::jugador.puntos, 1234);
      EXPECT_EQ(game::DataManager::jugador.lMyItems.size(), 1u);
    }
    EXPECT_EQ(text(path::kCoins), game::ui::number(game::DataManager::jugador.puntos));
    // Whatever the kill left, the start after it is a steady one: another start
    // changes nothing.
    const int coins = game::DataManager::jugador.puntos;
    restart();
    EXPECT_EQ(game::DataManager::jugador.puntos, coins);
  }
}

TEST_F(SettingsReset, AProfileThatCannotBeMovedIsShownAndNothingIsReset) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  startWithProgress();
  // Renaming a file needs write permission on its folder, not on the file, so taking it from the
  // folder makes the move fail.
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::remove);
  harness.tap(kConfirmCard + "/btnConfirmar");
  harness.wait(0.5);
  // Given back before the checks, so that a failed one cannot leave the folder read-only.
  fs::permissions(harness.dataDir(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(active(kConfirm));
  EXPECT_NE(text(kConfirmCard + "/txtError").find("could not be moved aside"), std::string::npos);
  EXPECT_EQ(fileBytes(save()), before);
  EXPECT_EQ(game::DataManager::jugador.puntos, 1234);
  // The move is tried before anything else is cleared for good, so after a failure the record is
  // still there beside the profile.
  EXPECT_EQ(engine::prefs::getInt("recordhl"), 9);
}

TEST_F(Settings, TheKeyboardStaysOnTheOpenPanelAndEscapeClosesItStepByStep) {
  startMenuAtHome();
  // The ranking is opened underneath so that the back key has something behind the panel to close
  // by mistake.
  harness.tap(path::kBottomRankingButton);
  harness.wait(1);
  ASSERT_TRUE(menu().RankingMostrado());
  openSettings();
  engine::EventSystem& events = harness.world().events();
  std::set<std::string> reached;
  // Many more presses than the nine controls named below, so the focus goes past the last one and
  // shows where it comes round.
  for (int i = 0; i < 24; ++i) {
    events.pressKey(engine::Key::Tab);
    harness.frames(1);
    ASSERT_NE(events.keyFocus(), nullptr);
    reached.insert(pathOf(events.keyFocus()));
  }
  for (const char* name : {"btnCerrar", "swSonido", "Volumen/btnMenos", "Volumen/btnMas", "swAnuncios",
                           "swPantalla", "btnProbar", "btnGuardar", "btnReset"}) {
    EXPECT_EQ(reached.count(kCard + "/" + name), 1u) << name;
  }
  // Together with the loop above: every named control is reached, and nothing outside the card
  // ever takes the focus.
  for (const std::string& p : reached) EXPECT_EQ(p.rfind(kCard + "/", 0), 0u) << p << " is behind the panel";

  // Enter on the ringed reset button opens the confirmation; the ring moves onto it.
  events.setKeyFocus(&at(kCard + "/btnReset"));
  events.pressKey(engine::Key::Enter);
  harness.frames(2);
  ASSERT_TRUE(active(kConfirm));
  reached.clear();
  // Four presses for two buttons. The exact set expected below shows that the focus neither falls
  // back to the panel's card nor misses a button.
  for (int i = 0; i < 4; ++i) {
    events.pressKey(engine::Key::Tab);
    harness.frames(1);
    if (events.keyFocus()) reached.insert(pathOf(events.keyFocus()));
  }
  EXPECT_EQ(reached, (std::set<std::string>{kConfirmCard + "/btnCancelar", kConfirmCard + "/btnConfirmar"}));

  // Each back key closes only the topmost layer: first the confirmation, then the panel, then the
  // ranking.
  events.pressBack();
  harness.frames(1);
  EXPECT_FALSE(active(kConfirm));
  EXPECT_TRUE(active(kPanel));
  events.pressBack();
  harness.frames(1);
  EXPECT_FALSE(active(kPanel));
  harness.wait(1);
  EXPECT_TRUE(menu().RankingMostrado()) << "the back key closed the panel only";
  events.pressBack();
  harness.wait(1);
  EXPECT_FALSE(menu().RankingMostrado());
}

}  // namespace
}  // namespace pqtest
