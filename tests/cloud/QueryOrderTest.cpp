// Query windows: the order of children by a child's value (ties by key), the
// limits, and that the order never comes from the member order received.
#include <gtest/gtest.h>

#include "services/cloud/Snapshot.h"

namespace {

using cloud::Json;
using cloud::QuerySpec;

// Feeds hand-written JSON nodes through cloud::makeSnapshot and checks which children come out and
// in what sequence, with no server or stream involved. byScore builds the ordered query, with an
// optional limit at either end, and keysOf flattens the resulting snapshot to its keys so that one
// comparison covers both membership and order. The last test leaves the order unset to see the
// default, and also passes scalar and null nodes, which have no children to list.
std::vector<std::string> keysOf(const cloud::DataSnapshot& s) {
  std::vector<std::string> out;
  for (const auto& c : s.children()) out.push_back(c.key());
  return out;
}

QuerySpec byScore(std::optional<std::size_t> last = std::nullopt,
                  std::optional<std::size_t> first = std::nullopt) {
  QuerySpec querySpec;
  querySpec.path = {"zan21"};
  querySpec.order = QuerySpec::Order::Child;
  querySpec.orderChild = "score";
  querySpec.limitToLast = last;
  querySpec.limitToFirst = first;
  return querySpec;
}

// A missing score sorts as null, so "none" and the scalar "scal" lead. Then come false, true, the
// numbers by value (-5, 6.5, 7, 7, 2147483647), strings and objects. The string "10" therefore
// lands after the largest number instead of being compared as ten.
TEST(WindowOrder, ChildValuesOrderByTypeThenValueThenKey) {
  const Json node = Json::parse(R"({
    "obj":   {"score": {"x": 1}},
    "str":   {"score": "10"},
    "big":   {"score": 2147483647},
    "neg":   {"score": -5},
    "b":     {"score": 7},
    "a":     {"score": 7},
    "half":  {"score": 6.5},
    "yes":   {"score": true},
    "no":    {"score": false},
    "none":  {"other": 1},
    "scal":  3
  })");
  const auto snapshot = cloud::makeSnapshot(byScore(), node);
  EXPECT_EQ(keysOf(snapshot),
            (std::vector<std::string>{"none", "scal", "no", "yes", "neg", "half", "a", "b", "big", "str", "obj"}));
  EXPECT_EQ(snapshot.key(), "zan21");
  // Index 6 is "a", the first of the two sevens. Its value is the whole child object, not just the
  // score it was ordered by.
  EXPECT_EQ(snapshot.children()[6].value(), Json::parse(R"({"score": 7})"));
}

TEST(WindowOrder, LimitsKeepTheRightEnd) {
  Json node = Json::object();
  // 7 and 30 share no factor, so the scores are 0 to 29, each once, in an order unlike the keys'.
  for (int i = 0; i < 30; ++i) node["p" + std::to_string(i)] = {{"score", (i * 7) % 30}};
  struct Case {
    std::optional<std::size_t> last, first;
    std::size_t count;
    int lowest, highest;
  };
  // The last 25 of 0..29 are 5..29 and the first 3 are 0..2. A limit of 40 returns all 30, and a
  // limit of 0 gives an empty snapshot that does not exist, so its -1 bounds are not read.
  for (const Case& c : {Case{25, std::nullopt, 25, 5, 29}, Case{std::nullopt, 3, 3, 0, 2},
                        Case{40, std::nullopt, 30, 0, 29}, Case{0, std::nullopt, 0, -1, -1}}) {
    const auto s = cloud::makeSnapshot(byScore(c.last, c.first), node);
    ASSERT_EQ(s.childrenCount(), c.count);
    if (c.count == 0) {
      EXPECT_FALSE(s.exists());
      continue;
    }
    EXPECT_EQ(s.children().front().value()["score"], c.lowest);
    EXPECT_EQ(s.children().back().value()["score"], c.highest);
  }
}

TEST(WindowOrder, WireOrderOfMembersIsIgnored) {
  // The same window received with its members in two orders.
  const auto a = cloud::makeSnapshot(byScore(2), Json::parse(R"({"x": {"score": 2}, "y": {"score": 1}})"));
  const auto b = cloud::makeSnapshot(byScore(2), Json::parse(R"({"y": {"score": 1}, "x": {"score": 2}})"));
  EXPECT_EQ(keysOf(a), (std::vector<std::string>{"y", "x"}));
  EXPECT_EQ(a, b);
}

TEST(WindowOrder, PlainLocationListsChildrenByKeyAndScalarsHaveNone) {
  QuerySpec plain;
  plain.path = {"a"};
  EXPECT_EQ(keysOf(cloud::makeSnapshot(plain, Json::parse(R"({"b": 1, "a": 2})"))),
            (std::vector<std::string>{"a", "b"}));
  const auto scalar = cloud::makeSnapshot(plain, Json(5));
  EXPECT_EQ(scalar.childrenCount(), 0u);
  EXPECT_EQ(scalar.value(), 5);
  EXPECT_FALSE(cloud::makeSnapshot(plain, Json()).exists());
  EXPECT_EQ(cloud::makeSnapshot(byScore(25), Json(5)).childrenCount(), 0u);
}

}  // namespace
