// Rules that bound captured keys: a faulty "keys" member stops the rules from
// loading with the reason, and a loaded one judges each captured key.
#include "server/Rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

using namespace pq::server;

namespace {

// Wraps a "keys" member, given as JSON text, in a complete rule set with one path of three
// captures and an integer value, so that the key rules are the only part that varies. One test
// loads faulty members through Rules::fromJson and looks for the reason in the exception. The
// other loads a good one, finds the rule for a path with writeTarget and passes it to
// shapeProblem, which answers with an empty string or the complaint.
Json rulesWithKeys(const std::string& keys) {
  return Json::parse(R"({"rules": [{"path": "d/$date/$game/$name", "keys": )" + keys +
                     R"(, "write": {"value": {"type": "integer"}}}]})");
}

TEST(RuleKeys, FaultyKeyRulesAreRefusedWithTheReason) {
  const struct {
    const char* keys;
    const char* fault;
  } cases[] = {
      {R"({"$other": {"type": "date"}})", "keys names a capture of the path"},
      {R"({"date": {"type": "date"}})", "keys names a capture of the path"},
      {R"({"$date": {"type": "time"}})", "the only key type is \"date\""},
      {R"({"$date": {"type": "date", "pastDays": -1}})", "pastDays is a count of days"},
      {R"({"$game": {"oneOf": []}})", "oneOf is a list of keys"},
      {R"({"$game": {"oneOf": ["a/b"]}})", "oneOf holds valid keys"},
      {R"({"$game": {"pastDays": 2, "oneOf": ["a"]}})", "pastDays needs a date type"},
      {R"({"$game": {}})", "a key rule needs"},
      {R"({"$game": {"oneOf": ["a"], "colour": 1}})", "unknown key rule member"},
      {R"([1])", "keys is an object of captures"},
  };
  for (const auto& c : cases) {
    try {
      Rules::fromJson(rulesWithKeys(c.keys));
      // Reached only when loading did not throw. It records the failure without leaving the loop,
      // so the remaining rows still run.
      ADD_FAILURE() << c.keys << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.keys << ": " << e.what();
    }
  }
}

TEST(RuleKeys, EachCapturedKeyIsJudgedByItsRule) {
  // With both counts at 0 the window shrinks to a single day, today in UTC, so one valid date is
  // enough to test it.
  const Rules rules = Rules::fromJson(rulesWithKeys(
      R"({"$date": {"type": "date", "pastDays": 0, "futureDays": 0}, "$game": {"oneOf": ["a", "b"]}})"));
  const auto problem = [&rules](const std::string& date, const std::string& game) {
    const auto target = rules.writeTarget({"d", date, game, "ann"});
    EXPECT_TRUE(target.has_value());
    // The expectation above does not stop the lambda, so an empty target must not be dereferenced
    // here. The fallback text matches none of the answers expected below, so the caller's check
    // fails too.
    return target ? Rules::shapeProblem(*target, Json(1)) : std::string("no rule");
  };
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{today};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  EXPECT_EQ(problem(text, "a"), "");
  EXPECT_EQ(problem(text, "c"), "$game must be one of a, b");
  EXPECT_NE(problem("1999-01-01", "a").find("$date must be a date from"), std::string::npos);
  // A date that is not in the calendar gets the same complaint as a real one outside the window,
  // such as the one above.
  EXPECT_NE(problem("2026-02-29", "a").find("$date must be a date from"), std::string::npos) << "not a leap year";
}

}  // namespace
