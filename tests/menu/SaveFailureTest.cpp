// A profile that cannot be saved (full disk, failed rename, read-only folder)
// never ends the game: the player is told on screen what could not be saved
// and where, the log says it, the live profile keeps what was earned, a return
// to the menu does not throw it away, and the next save once the fault is gone
// writes it.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/platform/Notices.h"
#include "engine/platform/StoredFiles.h"
#include "tests/menu/MenuFixture.h"

namespace pqtest {
namespace {

namespace fs = std::filesystem;

const std::string kNotice = path::kRoot + "/Avisos/Aviso";

struct Fault {
  const char* name;
  std::function<void(const fs::path& dir)> inject;
  std::function<void(const fs::path& dir)> lift;
};

rlimit savedLimit{};

bool setImmutable(const fs::path& dir, bool on) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

// Whether a file can be made in the folder now.
bool writable(const fs::path& dir) {
  const fs::path probe = dir / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

const Fault kFaults[] = {
    {"a full disk: no file may grow",
     [](const fs::path&) {
       ::signal(SIGXFSZ, SIG_IGN);
       ::getrlimit(RLIMIT_FSIZE, &savedLimit);
       rlimit none = savedLimit;
       none.rlim_cur = 0;
       ::setrlimit(RLIMIT_FSIZE, &none);
     },
     [](const fs::path&) {
       ::setrlimit(RLIMIT_FSIZE, &savedLimit);
       ::signal(SIGXFSZ, SIG_DFL);
     }},
    {"a rename that fails: a folder where the file goes",
     [](const fs::path& dir) {
       fs::remove(dir / "player21.qdb");
       fs::create_directories(dir / "player21.qdb" / "keep");
     },
     [](const fs::path& dir) { fs::remove_all(dir / "player21.qdb"); }},
    // Root writes into any folder its modes close: for root the folder is made
    // immutable instead (refused, and the case skipped, where that is not allowed).
    {"a read-only folder",
     [](const fs::path& dir) {
       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
       if (::geteuid() == 0) setImmutable(dir, true);
     },
     [](const fs::path& dir) {
       if (::geteuid() == 0) setImmutable(dir, false);
       fs::permissions(dir, fs::perms::owner_all);
     }},
};

class SaveFailure : public MenuFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SaveFailure, IsShownLoggedAndKeptUntilTheNextSaveWorks) {
  const Fault& fault = kFaults[GetParam()];
  SCOPED_TRACE(fault.name);
  const fs::path dir = harness.dataDir();
  startMenuAtHome();
  ASSERT_EQ(game::DataManager::jugador.puntos, 600);

  fault.inject(dir);
  if (std::string(fault.name) == "a read-only folder" && writable(dir)) {
    fault.lift(dir);
    GTEST_SKIP() << "the folder cannot be made read-only here";
  }
  hub().VotarJuego();       // the rating reward: 1000 coins, saved at once
  engine::stored::flush();  // the writer thread meets the fault
  harness.frames(2);
  fault.lift(dir);

  EXPECT_EQ(game::DataManager::jugador.puntos, 1600) << "the game goes on with the coins";
  EXPECT_EQ(text(path::kCoins), "1,600");
  bool logged = false;
  for (const auto& line : harness.log().lines()) {
    logged = logged ||
             (line.level == engine::log::Level::Error &&
              line.text.starts_with("the profile could not be saved to " + (dir / "player21.qdb").string()));
  }
  EXPECT_TRUE(logged);
  // The notices come one after another on the strip; a tap takes each away.
  std::vector<std::string> shown;
  for (int i = 0; i < 4 && active(kNotice); ++i) {
    shown.push_back(text(kNotice + "/Texto"));
    ASSERT_TRUE(harness.tap(kNotice));
    harness.frames(2);
  }
  const std::string expected = "Could not save the profile in " + dir.string() + " (";
  EXPECT_TRUE(
      std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return t.starts_with(expected); }))
      << "shown: " << ::testing::PrintToString(shown);
  EXPECT_FALSE(active(kNotice)) << "each notice once";

  // Back to the menu: the file is older than the live profile, which stays and is saved.
  harness.loadScene(0);
  harness.frames(2);
  EXPECT_EQ(game::DataManager::jugador.puntos, 1600);
  const std::optional<game::Player> onDisk = stored();
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->puntos, 1600) << "saved at the next save";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailure, ::testing::Range(0, static_cast<int>(std::size(kFaults))));

}  // namespace
}  // namespace pqtest
