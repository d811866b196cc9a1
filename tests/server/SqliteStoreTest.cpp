// The SQLite store gives back exactly the tree its batches built, whatever the
// mix of puts, patches, deletes and writes above and below earlier values.
#include "server/SqliteStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

using namespace pq::server;

namespace {

TEST(SqliteStore, ReopenedStoreHoldsTheTreeOfEveryBatch) {
  const auto dir = std::filesystem::temp_directory_path() / ("pq-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "tree.db").string();
  std::mt19937 rng(11);
  const auto key = [&rng] { return "k" + std::to_string(rng() % 4); };
  const auto randomValue = [&](int depth, auto& self) -> Json {
    switch (rng() % (depth > 2 ? 3 : 5)) {
      case 0: return Json(static_cast<int>(rng() % 100));
      case 1: return Json("text" + std::to_string(rng() % 10));
      case 2: return Json();
      default: {
        Json object = Json::object();
        for (int i = 0; i < 1 + static_cast<int>(rng() % 3); ++i) object[key()] = self(depth + 1, self);
        return normalize(object);
      }
    }
  };
  Json tree;
  std::unordered_map<std::string, std::string> owners;
  for (int round = 0; round < 40; ++round) {
    {
      SqliteStore store(path);
      const Store::Snapshot loaded = store.load();
      ASSERT_EQ(loaded.tree, tree) << "after round " << round;
      ASSERT_EQ(loaded.owners, owners) << "after round " << round;
      store.begin();
      for (int i = 0; i < 1 + static_cast<int>(rng() % 6); ++i) {
        Change change;
        for (int d = static_cast<int>(rng() % 4); d > 0; --d) change.path.push_back(key());
        if (rng() % 3 == 0) {
          change.kind = Change::Kind::Patch;
          for (int s = 0; s < 1 + static_cast<int>(rng() % 2); ++s) {
            change.sets.push_back({{"p" + std::to_string(s), key()}, randomValue(1, randomValue)});
          }
        } else {
          change.sets.push_back({{}, randomValue(0, randomValue)});
        }
        if (rng() % 4 == 0) {
          const std::string entry = "owner" + std::to_string(rng() % 3);
          if (rng() % 2 == 0) {
            const std::string hash = "hash" + std::to_string(rng() % 5);
            change.owners.push_back({entry, hash});
            owners[entry] = hash;
          } else {
            change.owners.push_back({entry, std::nullopt});
            owners.erase(entry);
          }
        }
        store.write(change, tree);
        applyChange(tree, change);
      }
      store.commit(tree);
      store.sync();
    }
  }
  SqliteStore store(path);
  EXPECT_EQ(store.load().tree, tree);
  std::filesystem::remove_all(dir);
}

// An entry rewritten whole keeps the rows of its unchanged leaves; a batch that
// first changes a leaf below it and then rewrites the entry with that new
// value must still store the new value.
TEST(SqliteStore, UnchangedLeavesAreKeptAndChangesBelowAnEntryAreNotLost) {
  const auto dir = std::filesystem::temp_directory_path() / ("pq-store-kept-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "tree.db").string();
  const Keys entry{"zan21", "ann"};
  const auto put = [&entry](Json value) { return Change{Change::Kind::Put, entry, {{{}, std::move(value)}}, {}}; };
  const auto batch = [&path](Json& tree, const std::vector<Change>& changes) {
    SqliteStore store(path);
    store.begin();
    for (const auto& change : changes) {
      store.write(change, tree);
      applyChange(tree, change);
    }
    store.commit(tree);
    store.sync();
    store.close();
    return SqliteStore(path).load().tree;
  };
  Json tree;
  EXPECT_EQ(batch(tree, {put({{"id", "a"}, {"score", 1}})}), tree);
  EXPECT_EQ(batch(tree, {put({{"id", "a"}, {"score", 2}})}), tree);    // score alone changes
  EXPECT_EQ(batch(tree, {put({{"id", "a"}, {"score", 2.0}})}), tree);  // same number, other type
  EXPECT_TRUE(SqliteStore(path).load().tree["zan21"]["ann"]["score"].is_number_float());
  const Change below{Change::Kind::Patch, entry, {{{"score"}, Json(7)}}, {}};
  EXPECT_EQ(batch(tree, {below, put({{"id", "a"}, {"score", 7}})}), tree);
  EXPECT_EQ(tree["zan21"]["ann"]["score"], 7);
  std::filesystem::remove_all(dir);
}

// A commit whose log cannot be written (here: the file size limit, as a full
// disk would) fails, the store keeps taking later batches, and what it holds
// after a restart is every batch that succeeded and nothing of the failed one.
TEST(SqliteStore, ABatchWhoseLogCannotBeWrittenFailsAndLeavesTheRestWhole) {
  const auto dir = std::filesystem::temp_directory_path() / ("pq-store-full-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "tree.db").string();
  const auto put = [](const char* name, Json value) {
    return Change{Change::Kind::Put, {"zan21", name}, {{{}, std::move(value)}}, {}};
  };
  const auto batch = [](SqliteStore& store, Json tree, const Change& change) {
    store.begin();
    store.write(change, tree);
    applyChange(tree, change);
    store.commit(tree);
    store.sync();
    return tree;
  };
  Json tree;
  {
    SqliteStore store(path);
    store.load();
    tree = batch(store, tree, put("ann", {{"score", 1}}));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    rlimit limited = unlimited;
    limited.rlim_cur = std::filesystem::file_size(path + "-wal") + 16384;
    setrlimit(RLIMIT_FSIZE, &limited);
    EXPECT_THROW(batch(store, tree, put("bob", {{"score", 2}, {"motto", std::string(300000, 'z')}})), StoreError);
    store.rollback();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    tree = batch(store, tree, put("cy", {{"score", 3}}));
  }
  EXPECT_EQ(SqliteStore(path).load().tree, tree);
  EXPECT_FALSE(tree["zan21"].contains("bob"));
  std::filesystem::remove_all(dir);
}

}  // namespace
