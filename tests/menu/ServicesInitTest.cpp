// The cloud start-up and the default board: the application object made once,
// a failed dependency check logged, and a new install's board seeded with the
// house entries so that the menu's leaderboard loads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "game/menu/ServicesInit.h"
#include "services/cloud/App.h"
#include "services/cloud/Settings.h"
#include "tests/harness/Harness.h"
#include "tests/menu/LeaderboardFixture.h"

namespace {

// Runs the cloud start-up component in a small world and checks what it leaves behind: the
// application object in the shared data, the log, and a leaderboard loaded from the default
// database. The fixture clears the process-wide cloud state, then addStartUp puts a ServicesInit
// on an object of its own and binds it to a DataManager, and running frames carries the work out.
// One test needs the start-up gone before its continuation runs, which a component that destroys
// its target on start provides.
class DestroyOnStart : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  void start() override { target->destroy(); }
};

class CloudStartUp : public ::testing::Test {
 protected:
  pqtest::Harness h;
  void SetUp() override {
    pqtest::resetLeaderboardState();
    cloud::App::resetDefaultInstance();
    cloud::Database::setDefaultInstance(nullptr);
    cloud::settings::setDatabaseUrl("");
    ::unsetenv("PITCHQUIZ_LEADERBOARD_URL");
  }
  // The application object, the default database and the address settings outlive a test, so the
  // same clearing runs after it for whatever shares the process.
  void TearDown() override { SetUp(); }
  game::ServicesInit& addStartUp(game::DataManager& dm) {
    auto& init = h.world().createObject("Services").addComponent<game::ServicesInit>();
    init.dm = &dm;
    return init;
  }
};

TEST_F(CloudStartUp, MakesTheApplicationObjectOnceAndKeepsItInTheSharedData) {
  auto& dm = h.world().createObject("Data").addComponent<game::DataManager>();
  addStartUp(dm);
  h.frames(2);
  ASSERT_TRUE(dm.app);
  // The shared data holds the application as a shared_ptr<void>, so the default instance is cast
  // to the same type before the pointers are compared.
  EXPECT_EQ(dm.app, std::static_pointer_cast<void>(cloud::App::defaultInstance()));
  EXPECT_TRUE(cloud::App::defaultInstance()->options().databaseUrl.empty());
  EXPECT_EQ(h.log().lines().size(), 0u) << "a good check logs nothing";
  const auto first = dm.app;
  // A second start-up on the same data must find the existing object; comparing with the pointer
  // kept above would show a replacement.
  addStartUp(dm);
  h.frames(2);
  EXPECT_EQ(dm.app, first);
}

TEST_F(CloudStartUp, AFailedCheckIsLoggedWithItsStatus) {
  cloud::settings::setDatabaseUrl("ftp://example.invalid");
  auto& dm = h.world().createObject("Data").addComponent<game::DataManager>();
  addStartUp(dm);
  h.frames(2);
  EXPECT_EQ(h.log().count("Could not resolve all cloud dependencies: 2"), 1);
  // The application object is made with the address as given, even though the check on it failed.
  EXPECT_EQ(cloud::App::defaultInstance()->options().databaseUrl, "ftp://example.invalid");
}

TEST_F(CloudStartUp, TheContinuationOfADestroyedStartUpDoesNothing) {
  cloud::settings::setDatabaseUrl("ftp://example.invalid");
  auto& dm = h.world().createObject("Data").addComponent<game::DataManager>();
  auto& init = addStartUp(dm);
  // Destroyed in the frame in which it starts: gone before its continuation runs.
  h.world().createObject("Destroyer").addComponent<DestroyOnStart>().target = &init.gameObject();
  h.frames(3);
  // Without this the missing log line below would prove nothing, since a start-up that never ran
  // logs nothing either.
  ASSERT_TRUE(dm.app) << "the start-up ran";
  EXPECT_EQ(h.log().count("Could not resolve all cloud dependencies: 2"), 0)
      << "its continuation came after it was gone";
}

TEST_F(CloudStartUp, TheUrlComesFromTheEnvironmentUnlessTheCommandLineSetsOne) {
  ::setenv("PITCHQUIZ_LEADERBOARD_URL", "http://env.example:1", 1);
  EXPECT_EQ(cloud::settings::databaseUrl(), "http://env.example:1");
  cloud::settings::setDatabaseUrl("http://cli.example:2");
  EXPECT_EQ(cloud::settings::databaseUrl(), "http://cli.example:2");
}

TEST_F(CloudStartUp, ANewInstallsBoardIsSeededSoTheMenuLeaderboardLoads) {
  pqtest::LeaderboardPanel panel(h.world(), nullptr);  // the default database
  h.frames(2);
  EXPECT_TRUE(game::PlayerScore::cargarRanking);
  EXPECT_FALSE(game::PlayerScore::cargarError);
  EXPECT_EQ(panel.rowScore(0), "250");
  EXPECT_EQ(panel.rowScore(24), "10");
  // The lowest score that enters the board is the last row's, here row 24 with 10.
  EXPECT_EQ(panel.dm->minPuntosRecord, 10);
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "leaderboard.json"));
}

}  // namespace
