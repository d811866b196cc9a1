// The location index finds and writes exactly what a plain search of the tree
// would, whatever was written before it: a remembered node that went stale (its
// location deleted, replaced from above, or emptied away) would show here.
#include "server/LocationIndex.h"

#include <gtest/gtest.h>

#include <random>

using namespace pq::server;

namespace {

// Every location of the test trees: three levels over the keys a, b, c.
std::vector<Keys> allLocations() {
  std::vector<Keys> out = {{}};
  for (const char* x : {"a", "b", "c"}) {
    out.push_back({x});
    for (const char* y : {"a", "b", "c"}) {
      out.push_back({x, y});
      for (const char* z : {"a", "b", "c"}) out.push_back({x, y, z});
    }
  }
  return out;
}

// The indexed tree matches the plain one, and the index finds the very node a
// plain search of the indexed tree finds (not a copy, not a freed one).
void expectSame(LocationIndex& index, const Json& plain, const std::string& step) {
  ASSERT_EQ(index.tree(), plain) << step;
  for (const auto& keys : allLocations()) {
    const Json* found = index.find(keys);
    ASSERT_EQ(found, findAt(index.tree(), keys)) << step << " at " << slashPath(keys);
    const Json* expected = findAt(plain, keys);
    ASSERT_EQ(found == nullptr, expected == nullptr) << step << " at " << slashPath(keys);
    if (found != nullptr) {
      ASSERT_EQ(*found, *expected) << step << " at " << slashPath(keys);
    }
  }
}

struct Write {
  const char* what;
  Keys keys;
  Json value;  // null deletes
};

TEST(LocationIndex, WritesAndLookupsMatchAPlainTree) {
  // Each step is checked after every location was looked up (and so
  // remembered) once more: the cases that would leave a stale node behind.
  const std::vector<Write> writes = {
      {"a new entry", {"a", "b"}, Json{{"score", 1}, {"name", "ann"}}},
      {"the same entry again", {"a", "b"}, Json{{"score", 2}, {"name", "ann"}}},
      {"a leaf below it", {"a", "b", "score"}, 3},
      {"a sibling", {"a", "c"}, Json{{"score", 4}}},
      {"its parent replaced", {"a"}, Json{{"b", Json{{"x", 1}}}}},
      {"a scalar made an object", {"a", "b", "x", "y"}, 5},
      {"a leaf deleted, its parent left", {"a", "b", "x", "y"}, nullptr},
      {"the last leaf deleted, its parents pruned", {"a", "b", "x"}, nullptr},
      {"written under a pruned parent", {"a", "b", "c"}, 6},
      {"an absent location deleted", {"c", "c"}, nullptr},
      {"a board of entries", {"b"}, Json{{"a", Json{{"a", 1}}}, {"b", Json{{"a", 2}}}, {"c", 3}}},
      {"one entry deleted", {"b", "a"}, nullptr},
      {"the board deleted", {"b"}, nullptr},
      {"an entry under the deleted board", {"b", "c", "a"}, 7},
      {"the whole tree replaced", {}, Json{{"c", Json{{"a", 8}}}}},
      {"an entry after that", {"c", "b"}, 9},
      {"the whole tree deleted", {}, nullptr},
      {"an entry in the empty tree", {"a", "a", "a"}, 10},
  };
  Json plain, indexed;
  LocationIndex index(indexed);
  for (const auto& write : writes) {
    expectSame(index, plain, std::string("before ") + write.what);
    setAt(plain, write.keys, write.value);
    Json* node = index.set(write.keys, write.value);
    EXPECT_EQ(node, findAt(index.tree(), write.keys)) << write.what;
    expectSame(index, plain, write.what);
  }
}

TEST(LocationIndex, RandomWritesMatchAPlainTree) {
  const auto locations = allLocations();
  std::mt19937 rng(27);
  Json plain, indexed;
  LocationIndex index(indexed);
  for (int step = 0; step < 3000; ++step) {
    const Keys& keys = locations[rng() % locations.size()];
    Json value;
    switch (rng() % 4) {
      case 0: break;  // delete
      case 1: value = static_cast<int>(rng() % 100); break;
      default: value = Json{{"a", static_cast<int>(rng() % 100)}, {"c", Json{{"b", true}}}}; break;
    }
    if (rng() % 3 == 0) index.find(locations[rng() % locations.size()]);
    setAt(plain, keys, value);
    index.set(keys, std::move(value));
    if (step % 50 == 0 || index.tree() != plain) expectSame(index, plain, "step " + std::to_string(step));
  }
}

TEST(LocationIndex, ChangesApplyAsOnAPlainTree) {
  Change patch;
  patch.kind = Change::Kind::Patch;
  patch.path = {"a"};
  patch.sets = {{{"b", "score"}, 5}, {{"c"}, nullptr}, {{"d"}, Json{{"e", 1}}}};
  Json plain = Json{{"a", Json{{"b", Json{{"score", 1}}}, {"c", 2}}}};
  Json indexed = plain;
  LocationIndex index(indexed);
  expectSame(index, plain, "before the patch");
  applyChange(plain, patch);
  index.apply(patch);
  expectSame(index, plain, "after the patch");
}

}  // namespace
