// The embedded database: seeding a new board, keeping it across restarts,
// query windows and their updates delivered on the main thread, refused
// writes, an unreadable file, and subscriptions that end with their owner.
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "services/cloud/Database.h"
#include "services/cloud/EmbeddedBackend.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/harness/Harness.h"

namespace {

using cloud::Json;
using pqtest::entry;

// Runs the embedded database against a real file in the harness's data directory. Each test writes
// through `db`, runs frames so that the probe receives its snapshots, and restarts by resetting
// `db` and opening the same file again. The house seed gives every test a known board: scores 10,
// 20 and so on up to 250 for 25 entries. Since that fills the top 25 exactly, one more good score
// must push an entry out.
Json houseSeed(int count) {
  Json node = Json::object();
  for (int i = 1; i <= count; ++i) {
    const std::string name = "House " + std::to_string(i);
    node[name] = {{"id", "house"}, {"username", name}, {"score", i * 10}};
  }
  return Json{{"zan21", node}};
}

// Member order matters: `file` and `probe` are made from `h`, and `db` needs `file`. Destruction
// runs the other way, so the database goes before the harness that provides its directory.
class Embedded : public ::testing::Test {
 protected:
  pqtest::Harness h;
  std::filesystem::path file = h.dataDir() / "leaderboard.json";
  std::shared_ptr<cloud::Database> db = cloud::Database::embedded(file, houseSeed(25));
  pqtest::Probe& probe = h.world().createObject("probe").addComponent<pqtest::Probe>();

  // Children come in ascending score order and the limit keeps the end of it, so front() is the
  // lowest entry of the window and back() is the leader.
  cloud::Query top25() const { return db->getReference("zan21").orderByChild("score").limitToLast(25); }
  void write(const std::string& name, int score) {
    db->rootReference().child("zan21").child(name).setRawJsonValueAsync(entry(name, score));
  }
};

TEST_F(Embedded, ANewBoardHoldsTheHouseEntriesAndTheFirstSnapshotComesNextFrame) {
  probe.follow(top25());
  EXPECT_TRUE(probe.deliveries.empty()) << "delivered on the main thread in a frame, not inside the call";
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  const auto& first = probe.deliveries[0];
  EXPECT_FALSE(first.error);
  ASSERT_EQ(first.snapshot.childrenCount(), 25u);
  EXPECT_EQ(first.snapshot.children().front().value()["score"], 10);
  EXPECT_EQ(first.snapshot.children().back().value()["score"], 250);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the seeded board is saved at once";
}

TEST_F(Embedded, TheSeedIsWrittenOnlyIntoAnEmptyNode) {
  // The old database is released before its file is replaced, so the board below comes from the
  // new content and not from a running instance.
  db.reset();
  engine::writeFileAtomically(file, R"({"zan21":{"ann":{"id":"d","username":"ann","score":5}}})");
  db = cloud::Database::embedded(file, houseSeed(25));
  probe.follow(top25());
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  // The 25 seed entries were offered again, but the node already held ann, so none of them may
  // appear.
  EXPECT_EQ(probe.deliveries[0].keys(), std::vector<std::string>{"ann"});
}

TEST_F(Embedded, WritesSurviveARestartAndReplaceTheWholeEntry) {
  write("ann", 300);
  write("ann", 120);  // a lower score still replaces the entry
  // Writing null deletes the entry. The board then holds 25 - 1 + 1 = 25 entries.
  db->rootReference().child("zan21/House 1").setRawJsonValueAsync("null");
  db.reset();
  db = cloud::Database::embedded(file, houseSeed(25));
  // The limit is above the size of the board on purpose. With 25, a House 1 that wrongly survived
  // would be the lowest of 26 entries, fall out of the window and go unnoticed.
  probe.follow(db->getReference("zan21").orderByChild("score").limitToLast(100));
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  const auto& s = probe.deliveries[0].snapshot;
  EXPECT_EQ(s.childrenCount(), 25u) << "24 house entries left and ann";
  EXPECT_EQ(s.value()["ann"], Json::parse(entry("ann", 120)));
  EXPECT_FALSE(s.value().contains("House 1"));
}

TEST_F(Embedded, EachChangeOfTheWindowIsDeliveredAndOthersAreNot) {
  probe.follow(top25());
  h.frames(1);
  write("low", 5);  // below the 25th: the window does not change
  h.frames(1);
  EXPECT_EQ(probe.deliveries.size(), 1u);
  // Both writes come before a single frame, and each must still give its own delivery: 1 + 2 = 3.
  // The first pushes out score 10 and the second pushes out 20, which leaves 30 as the lowest.
  write("top", 999);
  write("mid", 155);
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 3u) << "one delivery per change, in order";
  const auto& last = probe.deliveries[2];
  ASSERT_EQ(last.snapshot.childrenCount(), 25u);
  EXPECT_EQ(last.keys().back(), "top");
  EXPECT_EQ(last.snapshot.children().front().value()["score"], 30) << "10 and 20 fell out";
  EXPECT_EQ(last.snapshot.value()["mid"]["score"], 155);
}

TEST_F(Embedded, RefusedWritesChangeNothing) {
  // The wide limit makes any accepted write visible. In a top 25 window an entry with score 1
  // would rank below the house entries and cause no delivery even if it had been stored.
  probe.follow(db->getReference("zan21").orderByChild("score").limitToLast(100));
  h.frames(1);
  // Each row breaks a rule on the entry, the JSON text or the path. An accepted score is a whole
  // number from 0 to 2147483647, and an entry has exactly the three fields, with a non-empty id
  // and a username equal to its key.
  const struct {
    const char* path;
    std::string json;
  } refused[] = {
      {"zan21/ann", R"({"id":"d","username":"bob","score":1})"},   // name differs from the key
      {"zan21/ann", R"({"id":"d","username":"ann","score":-1})"},  // negative score
      {"zan21/ann", R"({"id":"d","username":"ann","score":2147483648})"},
      {"zan21/ann", R"({"id":"d","username":"ann","score":1.5})"},
      {"zan21/ann", R"({"id":"d","username":"ann","score":"1"})"},
      {"zan21/ann", R"({"id":"","username":"ann","score":1})"},
      {"zan21/ann", R"({"id":"d","username":"ann","score":1,"x":1})"},
      {"zan21/ann", R"([1,2])"},
      {"zan21/ann", R"({"id":"d","username":"ann",)"},  // not JSON
      {"zan21", R"({})"},                               // the whole board
      {"zan21/ann/score", "5"},
      {"other", R"(1)"},
  };
  for (const auto& r : refused) db->rootReference().child(r.path).setRawJsonValueAsync(r.json);
  // The entry itself is valid and its username matches, so the dot in the key is the one reason to
  // refuse it.
  db->rootReference().child("zan21").child("a.b").setRawJsonValueAsync(entry("a.b", 1));
  h.frames(1);
  EXPECT_EQ(probe.deliveries.size(), 1u) << "nothing changed";
  // That is 12 rows and the dotted key, so at least 13 lines.
  EXPECT_GE(h.log().lines().size(), std::size(refused) + 1) << "each refusal is logged";
  // The largest accepted score, one below the 2147483648 refused above. Its delivery also shows
  // that the refusals left the subscription working.
  write("ann", 2147483647);
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 2u);
  EXPECT_EQ(probe.deliveries[1].keys().back(), "ann");
}

TEST_F(Embedded, AnUnreadableFileIsSetAsideAndTheBoardStartsSeeded) {
  db.reset();
  // The text breaks off in the middle of a literal, as a partly written file would.
  engine::writeFileAtomically(file, "{\"zan21\": tru");
  db = cloud::Database::embedded(file, houseSeed(25));
  const auto copies = pqtest::setAsideCopiesOf(file);
  ASSERT_EQ(copies.size(), 1u);
  // The copy must hold the damaged bytes unchanged, so that nothing of the old board is lost when
  // the seeded one takes its place.
  EXPECT_EQ(engine::readWholeFile(copies[0]), "{\"zan21\": tru");
  probe.follow(top25());
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  EXPECT_EQ(probe.deliveries[0].snapshot.childrenCount(), 25u);
}

TEST_F(Embedded, NothingIsDeliveredToADroppedSubscriptionOrADestroyedOwner) {
  probe.follow(top25());
  write("top", 999);           // queued for the next frame...
  probe.subscription.reset();  // ...then dropped
  h.frames(1);
  EXPECT_TRUE(probe.deliveries.empty());

  // A subscription kept elsewhere still ends with its owner.
  auto& owner = h.world().createObject("owner");
  int calls = 0;
  // The handle lives in the test while the owner is another object, so destroying that object is
  // the one thing that can end the subscription here.
  cloud::Subscription kept =
      top25().onValueChanged(owner.addComponent<pqtest::Probe>(), [&](auto*, auto&) { ++calls; });
  owner.destroy();
  h.frames(1);  // the first snapshot runs before the owner goes at the end of the frame
  EXPECT_EQ(calls, 1);
  write("top2", 1000);
  h.frames(2);
  EXPECT_EQ(calls, 1) << "the owner is gone";
  kept.reset();
  // The fixture's pointer must be the last one. A subscription or callback that still held the
  // database would keep it alive after db.reset(), and the restarts in these tests rely on that
  // call really closing it.
  EXPECT_EQ(db.use_count(), 1) << "no subscription keeps the database";
}

TEST_F(Embedded, AOneShotReadSeesTheEntryOrNull) {
  write("ann", 7);
  std::vector<pqtest::Delivery> reads;
  auto recorder = [&](const cloud::DatabaseError* e, const cloud::DataSnapshot& s) {
    reads.push_back({e != nullptr, "", s});
  };
  // The three handles stay in scope until the frame has run, since dropping one would cancel its
  // delivery. The checks below index `reads` in the order of the requests.
  auto a = db->getReference("zan21/ann").getValueAsync(probe, recorder);
  auto b = db->getReference("zan21/nobody").getValueAsync(probe, recorder);
  auto c = db->getReference("zan21/a#b").getValueAsync(probe, recorder);
  h.frames(1);
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].snapshot.value()["score"], 7);
  // A missing entry is a normal answer with an empty snapshot, unlike the malformed key in the
  // third read.
  EXPECT_FALSE(reads[1].snapshot.exists());
  EXPECT_TRUE(reads[2].error) << "a bad key is an error, not another location";
}

}  // namespace

namespace {

// Bad has a text score and Other has a username that differs from its key, so Ana alone is kept.
TEST_F(Embedded, ABoardWithInvalidEntriesIsSetAsideOnceAndGoesOnWithTheValidOnes) {
  db.reset();
  const std::string original = R"({"zan21": {"Ana": {"id": "a", "username": "Ana", "score": 40},
    "Bad": {"id": "b", "username": "Bad", "score": "many"}, "Other": {"id": "c", "username": "Elsewhere", "score": 1}}})";
  engine::writeFileAtomically(file, original);
  // The seed is empty so that the saved file can be compared whole, with no house entries mixed
  // in.
  db = cloud::Database::embedded(file, Json::object());
  auto copies = pqtest::setAsideCopiesOf(file);
  ASSERT_EQ(copies.size(), 1u) << "the file as it was is kept";
  EXPECT_EQ(engine::readWholeFile(copies[0]), original);
  // Both sides are parsed, so spacing and key order in the saved file do not matter.
  EXPECT_EQ(Json::parse(engine::readWholeFile(file)),
            Json::parse(R"({"zan21": {"Ana": {"id": "a", "username": "Ana", "score": 40}}})"));
  probe.follow(top25());
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  EXPECT_EQ(probe.deliveries[0].snapshot.childrenCount(), 1u);
  // The next start finds a clean board: nothing more is set aside.
  db.reset();
  db = cloud::Database::embedded(file, Json::object());
  EXPECT_EQ(pqtest::setAsideCopiesOf(file).size(), 1u);
}

}  // namespace

namespace {

// The daily boards on this machine: one per date and game beside the top 25,
// kept across a restart; bad dates and games are refused, and a file holding
// them is cleaned like a bad top 25.
TEST_F(Embedded, DailyBoardsAreKeptPerDateAndGameAndRefuseBadKeys) {
  const auto daily = [this](const std::string& at, const std::string& name, int score) {
    db->rootReference().child("daily/" + at).child(name).setRawJsonValueAsync(entry(name, score));
  };
  daily("2026-12-26/guess", "ann", 90);
  daily("2026-12-26/guess", "bob", 40);
  daily("2026-12-26/higherlower", "ann", 7);
  daily("2026-12-27/guess", "cy", 5);
  // The first three are not valid dates: a day that February lacks, the parts in the wrong order,
  // and a word. The last has a good date but a game that is not accepted.
  for (const char* bad : {"2026-02-30/guess", "26-12-2026/guess", "today/guess", "2026-12-26/chess"}) {
    daily(bad, "eve", 1);
  }
  // If this were accepted it would empty the board. That bob and ann are still there after the
  // restart shows it was refused.
  db->rootReference().child("daily/2026-12-26/guess").setRawJsonValueAsync("{}");  // a whole board at once
  db.reset();
  db = cloud::Database::embedded(file, houseSeed(25));
  probe.follow(db->getReference("daily/2026-12-26/guess").orderByChild("score").limitToLast(25));
  h.frames(1);
  ASSERT_EQ(probe.deliveries.size(), 1u);
  EXPECT_EQ(probe.deliveries[0].keys(), (std::vector<std::string>{"bob", "ann"}));
  const Json saved = Json::parse(engine::readWholeFile(file));
  // One key for each date that was accepted, 2026-12-26 and 2026-12-27. A bad date that got
  // through would add another.
  EXPECT_EQ(saved["daily"].size(), 2u) << saved.dump();
  EXPECT_EQ(saved["daily"]["2026-12-26"]["higherlower"]["ann"]["score"], 7);
  EXPECT_EQ(saved["zan21"].size(), 25u) << "the top 25 is its own board";

  db.reset();
  // One fault at each level: a negative score in a good board, an unknown game under a good date,
  // and a month 13.
  const std::string original = R"({"daily": {
    "2026-12-26": {"guess": {"ann": {"id": "a", "username": "ann", "score": 9},
                             "bad": {"id": "b", "username": "bad", "score": -3}},
                   "chess": {"cy": {"id": "c", "username": "cy", "score": 1}}},
    "2026-13-01": {"guess": {"dee": {"id": "d", "username": "dee", "score": 1}}}}})";
  engine::writeFileAtomically(file, original);
  db = cloud::Database::embedded(file, Json::object());
  ASSERT_EQ(pqtest::setAsideCopiesOf(file).size(), 1u) << "the file as it was is kept";
  // The unknown game and the bad date must vanish with their keys, not stay behind as empty
  // objects.
  EXPECT_EQ(Json::parse(engine::readWholeFile(file)),
            Json::parse(
                R"({"daily": {"2026-12-26": {"guess": {"ann": {"id": "a", "username": "ann", "score": 9}}}}})"));
}

}  // namespace
