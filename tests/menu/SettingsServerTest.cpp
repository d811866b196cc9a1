// The settings panel's connection test against the real leaderboard server on
// loopback: its address connects; a path the server does not serve does not.
#include <chrono>
#include <thread>

#include "game/menu/SettingsPanel.h"
#include "game/scenes/menu/MenuLayout.h"
#include "services/cloud/App.h"
#include "tests/menu/MenuFixture.h"
#include "tests/server/Harness.h"

namespace pqtest {
namespace {

const std::string kCard = "Menu/panelAjustes/Tarjeta";

class SettingsServer : public MenuFixture {
 protected:
  ~SettingsServer() override { cloud::App::resetDefaultInstance(); }
  std::string tryAddress(const std::string& address) {
    harness.tap("Menu/TopBar/btnAjustes");
    harness.frames(1);
    at(kCard + "/txtUrl").getComponent<engine::InputField>()->setText(address);
    harness.tap(kCard + "/btnProbar");
    auto& settings = *harness.world().findObjectOfType<game::SettingsPanel>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (settings.testing() && std::chrono::steady_clock::now() < deadline) {
      harness.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    harness.frames(1);
    return text(kCard + "/txtResultado");
  }
};

TEST_F(SettingsServer, TheServersAddressConnectsAndAnotherPathIsRefused) {
  server::TempDir dir;
  server::TestServer live(dir);
  startMenuAtHome();
  EXPECT_EQ(tryAddress(live.url("")), "Connected");
  EXPECT_EQ(at(kCard + "/txtResultado").getComponent<engine::Text>()->color, game::menulayout::kPositive);
  EXPECT_FALSE(engine::prefs::hasKey("settings.leaderboardUrl")) << "a test stores nothing";
  // Below the root the server's rules refuse the leaderboard's query.
  EXPECT_EQ(tryAddress(live.url("/elsewhere")), "Not a leaderboard server (HTTP 401)");
  EXPECT_EQ(at(kCard + "/txtResultado").getComponent<engine::Text>()->color, game::menulayout::kNegative);
}

}  // namespace
}  // namespace pqtest
