// The order of values in queries: null, false, true, numbers, strings by code
// point, objects; ties broken by key.
#include "server/Query.h"

#include <gtest/gtest.h>

using namespace pq::server;

namespace {

// Feeds literal JSON values to compareValues, and literal queries through parseQuery to evaluate.
// The first test holds one list in rising order and checks each neighbouring pair in both
// directions. The second parses its parameters, requires an empty error before using the query,
// and compares the dumped text, so that the order of the children counts as well as their content.
TEST(QueryOrder, TypesRankThenValues) {
  // Each value sorts strictly before the next.
  const std::vector<Json> ascending = {Json(),
                                       Json(false),
                                       Json(true),
                                       Json(-5),
                                       Json(-1.5),
                                       Json(0),
                                       Json(2),
                                       Json(2.5),
                                       Json(18446744073709551615ull),
                                       Json(""),
                                       Json("10"),
                                       Json("9"),
                                       Json("Z"),
                                       Json("a"),
                                       Json("\xC3\xA9"),
                                       Json::object({{"x", 1}})};
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_LT(compareValues(&ascending[i], &ascending[i + 1]), 0)
        << ascending[i].dump() << " should sort before " << ascending[i + 1].dump();
    EXPECT_GT(compareValues(&ascending[i + 1], &ascending[i]), 0);
  }
  // Objects are not ordered by content: these two differ in key and value and still compare as 0.
  const Json a = Json::object({{"x", 1}}), b = Json::object({{"y", 2}});
  EXPECT_EQ(compareValues(&a, &b), 0);
  EXPECT_EQ(compareValues(nullptr, &ascending[0]), 0) << "a missing child sorts as null";
}

TEST(QueryOrder, ChildOrderBreaksTiesByKeyAndLimitsFromTheEnd) {
  const Json node = Json::parse(R"({
    "d": {"score": 5}, "b": {"score": 5}, "a": {"score": 9}, "c": {}, "e": {"score": "x"}, "f": {"score": 1}
  })");
  QueryParse parsed = parseQuery({{"orderBy", "\"score\""}});
  ASSERT_TRUE(parsed.error.empty());
  // c has no score and sorts as null before f, b and d tie at 5 and fall back to their keys, and e
  // comes last because text ranks above numbers.
  EXPECT_EQ(evaluate(&node, parsed.query).dump(),
            R"({"c":{},"f":{"score":1},"b":{"score":5},"d":{"score":5},"a":{"score":9},"e":{"score":"x"}})");

  parsed = parseQuery({{"orderBy", "\"score\""}, {"limitToLast", "3"}, {"endAt", "9"}});
  ASSERT_TRUE(parsed.error.empty());
  // The bound is applied before the limit: endAt 9 drops e, leaving c, f, b, d, a, and the last
  // three are b, d, a. Limiting first would take d, a, e and leave only d, a.
  EXPECT_EQ(evaluate(&node, parsed.query).dump(), R"({"b":{"score":5},"d":{"score":5},"a":{"score":9}})");
}

}  // namespace
