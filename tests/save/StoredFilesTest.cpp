// The stored files beside the profile (the preferences, the achievement
// counters, the daily history, the local leaderboard) that cannot be used: a
// file that is not what it should hold, one larger than the whole-file bound
// although valid, and a folder where the file should be. Each is set aside under a stamped name that
// replaces no earlier copy, logged, shown to the player as a notice, and the
// store starts from its defaults and can be saved again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StoredFiles.h"
#include "game/daily/DailyStore.h"
#include "game/menu/Attributos.h"
#include "services/cloud/EmbeddedBackend.h"
#include "tests/harness/Harness.h"

namespace {

namespace fs = std::filesystem;

struct Store {
  const char* file;
  const char* what;
  // Starts the store from the file; true when it came up with its defaults.
  std::function<bool()> startsEmpty;
  // One change, saved.
  std::function<void()> change;
};

bool boardEmpty(const fs::path& file) {
  cloud::EmbeddedBackend board(file, cloud::Json::object());
  bool empty = false;
  board.get({"zan21"},
            [&](std::optional<cloud::DatabaseError>, const cloud::Json& value) { empty = value.is_null(); });
  return empty;
}

const Store kStores[] = {
    {"prefs.json", "the preferences",
     [] {
       engine::prefs::reload();
       return !engine::prefs::hasKey("gdpr");
     },
     [] { engine::prefs::setInt("gdpr", 1); }},
    {"counters.json", "the achievement counters", [] { return game::contadores::cargar() == game::Attributos{}; },
     [] {
       game::Attributos a;
       a.jugadoresSeguidos = 3;
       game::contadores::guardar(a);
     }},
    {"daily.json", "the daily history", [] { return game::daily::loadStore() == game::daily::StoredDaily{}; },
     [] {
       game::daily::StoredDaily d;
       d.history.record({2026, 12, 26}, game::daily::Mode::Guess, true);
       game::daily::saveStore(d);
     }},
    {"leaderboard.json", "the local leaderboard",
     [] { return boardEmpty(engine::paths::persistentDataDir() / "leaderboard.json"); },
     [] {
       cloud::EmbeddedBackend board(engine::paths::persistentDataDir() / "leaderboard.json",
                                    cloud::Json::object());
       board.set({"zan21", "Ana"}, {{"id", "x"}, {"username", "Ana"}, {"score", 5}}, nullptr);
     }},
};

// What each store's file would otherwise hold, valid: read and used.
std::string validContent(const std::string& file) {
  if (file == "prefs.json") return R"({"gdpr": 1})";
  if (file == "counters.json") return R"({"jugadoresSeguidos": 7})";
  if (file == "daily.json") return R"({"version": 1, "days": {"2026-12-26": {"quiz": "won"}}})";
  return R"({"zan21": {"Bea": {"id": "b", "username": "Bea", "score": 9}}})";
}

enum class Bad { NotUsable, TooLarge, Folder };
const char* nameOf(Bad bad) {
  switch (bad) {
    case Bad::NotUsable: return "not what it should hold";
    case Bad::TooLarge: return "valid, but larger than the bound";
    case Bad::Folder: return "a folder in its place";
  }
  return "";
}

void plant(const fs::path& file, Bad bad, int n) {
  switch (bad) {
    case Bad::NotUsable:
      engine::writeFileAtomically(file, "[\"copy " + std::to_string(n) + "\"]", engine::Durability::Cached);
      break;
    case Bad::TooLarge: {
      // A valid object padded with spaces past the bound.
      std::string text = validContent(file.filename().string());
      text.insert(1, engine::kMaxWholeFileBytes + static_cast<std::size_t>(n), ' ');
      engine::writeFileAtomically(file, text, engine::Durability::Cached);
      break;
    }
    case Bad::Folder: fs::create_directories(file / ("inside-" + std::to_string(n))); break;
  }
}

class StoredFiles : public ::testing::TestWithParam<std::tuple<int, Bad>> {};

TEST_P(StoredFiles, AnUnusableFileIsSetAsideUnderItsOwnStampNoticedAndReplacedByTheDefaults) {
  const Store& store = kStores[std::get<0>(GetParam())];
  const Bad bad = std::get<1>(GetParam());
  SCOPED_TRACE(std::string(store.file) + ": " + nameOf(bad));
  pqtest::Harness h;
  const fs::path file = h.dataDir() / store.file;
  // The file is valid and used, until it is not.
  engine::writeFileAtomically(file, validContent(store.file));
  EXPECT_FALSE(store.startsEmpty());

  // Twice within one second: the second copy never replaces the first.
  for (int n = 1; n <= 2; ++n) {
    fs::remove_all(file);
    plant(file, bad, n);
    h.log().clear();
    EXPECT_TRUE(store.startsEmpty());
    const auto copies = pqtest::setAsideCopiesOf(file);
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(n));
    bool logged = false;
    for (const auto& line : h.log().lines()) {
      logged = logged || line.text.find(std::string(store.what) + " in " + file.string() +
                                        " could not be used (") != std::string::npos;
    }
    EXPECT_TRUE(logged) << ::testing::PrintToString(h.log().texts());
    store.change();  // a fresh file where the bad one was
    engine::stored::flush();
    EXPECT_TRUE(fs::is_regular_file(file));
  }
  const auto copies = pqtest::setAsideCopiesOf(file);
  if (bad == Bad::Folder) {
    EXPECT_TRUE(fs::exists(copies[0] / "inside-1"));
    EXPECT_TRUE(fs::exists(copies[1] / "inside-2"));
  } else if (bad == Bad::NotUsable) {
    EXPECT_EQ(engine::readWholeFile(copies[0]), "[\"copy 1\"]");
    EXPECT_EQ(engine::readWholeFile(copies[1]), "[\"copy 2\"]");
  } else {
    for (const auto& copy : copies) EXPECT_GT(fs::file_size(copy), engine::kMaxWholeFileBytes);
  }
  // The player hears of each, with the folder named.
  int notices = 0;
  for (const auto& notice : engine::notices::all()) {
    if (notice.text.find(store.what) != std::string::npos &&
        notice.text.find(h.dataDir().string()) != std::string::npos)
      ++notices;
  }
  EXPECT_EQ(notices, 2);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<int, Bad>>& info) {
  static const char* const kStoreNames[] = {"Preferences", "Counters", "Daily", "Board"};
  static const char* const kBadNames[] = {"NotUsable", "TooLarge", "Folder"};
  return std::string(kStoreNames[std::get<0>(info.param)]) + kBadNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoredFiles,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kStores))),
                                            ::testing::Values(Bad::NotUsable, Bad::TooLarge, Bad::Folder)),
                         caseName);

}  // namespace
