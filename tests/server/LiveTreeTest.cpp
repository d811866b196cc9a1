// Query windows kept by the live tree follow every change exactly as a fresh
// evaluation of the query would.
#include "server/LiveTree.h"

#include <gtest/gtest.h>

#include <random>

using namespace pq::server;

namespace {

// Keeping only the newest event is enough, because a query stream's put at "/" carries the whole
// window. If a batch leaves a window as it was, the text kept from earlier must still match.
struct LastEvent : StreamSink {
  std::string last;
  void deliver(std::shared_ptr<const std::string> event) override { last = *event; }
  void cancel(const std::string&) override {}
};

// The single set has an empty relative path, so the value lands on path itself; a null value
// deletes what is there.
Change putAt(Keys path, Json value) {
  Change c;
  c.kind = Change::Kind::Put;
  c.path = std::move(path);
  c.sets.push_back({{}, std::move(value)});
  return c;
}

TEST(LiveTree, QueryWindowsMatchAFreshEvaluationAfterRandomChanges) {
  // The limits of 5, 3 and 4 are below the twelve names drawn in the loop, so children can move in
  // and out of these windows.
  const std::vector<std::map<std::string, std::string>> queries = {
      {{"orderBy", "\"score\""}, {"limitToLast", "5"}},
      {{"orderBy", "\"score\""}, {"limitToFirst", "3"}, {"startAt", "20"}},
      {{"orderBy", "\"$key\""}, {"limitToLast", "4"}},
      {{"orderBy", "\"score\""}, {"endAt", "50"}},
  };
  LiveTree live;
  std::vector<std::shared_ptr<LastEvent>> sinks;
  std::vector<Query> parsed;
  for (const auto& params : queries) {
    parsed.push_back(parseQuery(params).query);
    sinks.push_back(std::make_shared<LastEvent>());
    live.subscribe({"board"}, parsed.back(), sinks.back());
  }
  // A fixed seed gives the same changes on every run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<Change> batch;
    // The bound is drawn again at each check. It lies between 1 and 4, so the first pass is
    // certain, i = 4 fails, and a batch has one to four changes.
    for (int i = 0; i < 1 + static_cast<int>(rng() % 4); ++i) {
      const std::string name = "n" + std::to_string(rng() % 12);
      switch (rng() % 6) {
        case 0: batch.push_back(putAt({"board", name}, Json())); break;                      // delete
        case 1: batch.push_back(putAt({"board", name, "score"}, Json(rng() % 100))); break;  // below
        case 2: batch.push_back(putAt({"board", name}, Json{{"other", 1}})); break;          // no score
        case 3: {                                                                            // patch above
          Change c;
          c.kind = Change::Kind::Patch;
          c.path = {"board"};
          c.sets.push_back({{name, "score"}, Json(rng() % 100)});
          batch.push_back(std::move(c));
          break;
        }
        case 4:
          if (rng() % 10 == 0) {  // replace the whole location
            // Right after this put the startAt 20 window holds only b (60), the endAt 50 window
            // only a (5), and the other two hold both.
            batch.push_back(putAt({"board"}, Json{{"a", {{"score", 5}}}, {"b", {{"score", 60}}}}));
            break;
          }
          [[fallthrough]];
        default: batch.push_back(putAt({"board", name}, Json{{"score", rng() % 100}})); break;
      }
    }
    live.publish(batch);
    const Json tree = live.copy();
    for (std::size_t q = 0; q < parsed.size(); ++q) {
      const std::string expected = formatEvent("put", "/", evaluate(findAt(tree, {"board"}), parsed[q]).dump());
      ASSERT_EQ(sinks[q]->last, expected) << "query " << q << " after round " << round << "\ntree " << tree.dump();
    }
  }
}

struct AllEvents : StreamSink {
  std::vector<std::string> events;
  void deliver(std::shared_ptr<const std::string> event) override { events.push_back(*event); }
  void cancel(const std::string&) override {}
};

// A change's values move into the tree as it is published: the events of
// plain streams at or above it still carry exactly the change's own data.
TEST(LiveTree, PlainStreamsGetEachChangesOwnData) {
  Change patch;
  patch.kind = Change::Kind::Patch;
  patch.path = {"board"};
  patch.sets = {{{"ann", "score"}, 7}, {{"bob"}, nullptr}, {{"cy", "name"}, "cy"}};
  Change emptyPatch;  // deletes what is not there
  emptyPatch.kind = Change::Kind::Patch;
  emptyPatch.path = {"board", "nobody"};
  emptyPatch.sets = {{{"score"}, nullptr}};
  // Later changes overwrite earlier ones: ann's score goes 1, 7, 9 and the last put leaves only
  // dee. The first event must still say 1.
  const std::vector<Change> batch = {
      putAt({"board", "ann"}, Json{{"score", 1}, {"name", "ann"}}),
      putAt({"board", "bob"}, Json{{"score", 2}}),
      patch,
      emptyPatch,
      putAt({"board", "ann", "score"}, 9),
      putAt({"board", "cy"}, Json()),
      putAt({"board"}, Json{{"dee", Json{{"score", 3}}}}),
  };
  // Both locations lie at or above every change, so each change must give exactly one event, even
  // emptyPatch.
  for (const Keys& at : {Keys{}, Keys{"board"}}) {
    LiveTree live;
    auto sink = std::make_shared<AllEvents>();
    live.subscribe(at, Query{}, sink);
    // Subscribing already delivers one event; it is taken as it comes, and only the events after
    // it are really compared.
    std::vector<std::string> expected = {sink->events.at(0)};
    for (const auto& change : batch) {
      const char* type = change.kind == Change::Kind::Put ? "put" : "patch";
      // Event paths are relative to the stream: the put at board/ann is /board/ann seen from the
      // root and /ann seen from board.
      expected.push_back(formatEvent(type, slashPath(change.path, at.size()), change.eventData().dump()));
    }
    live.publish(batch);
    EXPECT_EQ(sink->events, expected) << "stream at " << slashPath(at);
  }
}

}  // namespace
