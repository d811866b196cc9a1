// A written value as stored: nulls and emptied objects dropped at every level,
// arrays turned into objects keyed by position.
#include "server/JsonTree.h"

#include <gtest/gtest.h>

using namespace pq::server;

namespace {

TEST(JsonTree, NormalizeDropsNullsAndEmptiesAndKeysArrays) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"(5)", R"(5)"},
      {R"("text")", R"("text")"},
      {R"(null)", R"(null)"},
      {R"({})", R"(null)"},
      {R"({"a":null})", R"(null)"},
      {R"({"a":{"b":null,"c":{}}})", R"(null)"},
      {R"({"id":"x","username":"ann","score":7})", R"({"id":"x","score":7,"username":"ann"})"},
      {R"({"a":1,"b":null,"c":{"d":null,"e":false}})", R"({"a":1,"c":{"e":false}})"},
      {R"({"a":{"b":{}},"z":0})", R"({"z":0})"},
      {R"([1,null,{"x":[]},"s"])", R"({"0":1,"3":"s"})"},
      {R"({"list":[null,[2]]})", R"({"list":{"1":{"0":2}}})"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(normalize(Json::parse(in)), Json::parse(out)) << in;
  }
}

}  // namespace
