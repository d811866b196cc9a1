// Access rules (see Rules.h).
#include "server/Rules.h"

#include "services/dbpath/DateKey.h"
#include "services/dbpath/DbPath.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace pq::server {
namespace {

// The game's leaderboard: queries on "zan21" ordered by score, at most 100
// results; entries of exactly id, username (= the key) and score, each owned
// by the token that first wrote it. The daily boards, one per date and daily
// game, the same; a date's board takes writes only around today (a player's
// local date is at most a day from the UTC one; a result played offline is
// sent within the week). Everything else is closed.
constexpr const char* kDefaultRules = R"({
  "rules": [
    {
      "path": "zan21",
      "read": {"orderBy": ["score"], "maxLimit": 100}
    },
    {
      "path": "zan21/$name",
      "read": "all",
      "write": {
        "owner": true,
        "value": {
          "type": "object",
          "fields": {
            "id": {"type": "string", "minLength": 1, "maxLength": 128},
            "username": {"type": "string", "equals": "$name"},
            "score": {"type": "integer", "min": 0, "max": 2147483647}
          }
        }
      }
    },
    {
      "path": "daily/$date/$game",
      "read": {"orderBy": ["score"], "maxLimit": 100}
    },
    {
      "path": "daily/$date/$game/$name",
      "read": "all",
      "keys": {
        "$date": {"type": "date", "pastDays": 7, "futureDays": 1},
        "$game": {"oneOf": ["guess", "higherlower", "quiz"]}
      },
      "write": {
        "owner": true,
        "value": {
          "type": "object",
          "fields": {
            "id": {"type": "string", "minLength": 1, "maxLength": 128},
            "username": {"type": "string", "equals": "$name"},
            "score": {"type": "integer", "min": 0, "max": 2147483647}
          }
        }
      }
    }
  ]
}
)";

// Throwing abandons the whole load, so no partly read Rules object comes out. Since it does not
// return, the checks that call it need no else branch.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error("rules: " + where + ": " + what);
}

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are the ones that start a
// character. "é" is the bytes C3 A9 and counts as 1. Length limits in shapes are therefore in code
// points, not bytes.
std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Reads one shape and calls itself for the entries of "fields", extending where with a dot so that
// an error names the nested field. The pattern is passed down unchanged, because "equals" may name
// a capture of the path at any depth.
Shape parseShape(const Json& j, const std::string& where, const Keys& pattern) {
  if (!j.is_object()) fail(where, "a value shape must be an object");
  Shape shape;
  const std::string type = j.value("type", "any");
  static const std::map<std::string, Shape::Type> kTypes = {
      {"any", Shape::Type::Any},         {"object", Shape::Type::Object}, {"string", Shape::Type::String},
      {"integer", Shape::Type::Integer}, {"number", Shape::Type::Number}, {"boolean", Shape::Type::Boolean}};
  const auto it = kTypes.find(type);
  if (it == kTypes.end()) fail(where, "unknown type \"" + type + "\"");
  shape.type = it->second;
  // The type is settled before this loop because the members are checked against it, and they may
  // come in any order.
  for (const auto& [key, value] : j.items()) {
    if (key == "type") continue;
    if (key == "minLength" || key == "maxLength") {
      // Non-negative integers parse as unsigned, so this test turns away negative and fractional
      // lengths.
      if (shape.type != Shape::Type::String || !value.is_number_unsigned()) {
        fail(where, key + " needs a string type and a count");
      }
      (key == "minLength" ? shape.minLength : shape.maxLength) = value.get<std::size_t>();
    } else if (key == "min" || key == "max") {
      // Bounds are whole numbers even for the "number" type, so a min of 1.5 is refused.
      if ((shape.type != Shape::Type::Integer && shape.type != Shape::Type::Number) ||
          !value.is_number_integer()) {
        fail(where, key + " needs a numeric type and an integer");
      }
      (key == "min" ? shape.min : shape.max) = value.get<std::int64_t>();
    } else if (key == "equals") {
      // A value that is not a string becomes an empty capture, which the check below refuses.
      const std::string capture = value.is_string() ? value.get<std::string>() : "";
      bool known = false;
      for (const auto& k : pattern) known = known || k == capture;
      // A capture that the path does not have would be missing from the captures at write time,
      // and checkShape would then refuse every value. It is caught at load instead.
      if (shape.type != Shape::Type::String || capture.empty() || capture[0] != '$' || !known) {
        fail(where, "equals needs a string type and a capture of the path, like \"$name\"");
      }
      shape.equalsCapture = capture;
    } else if (key == "fields") {
      if (shape.type != Shape::Type::Object || !value.is_object()) {
        fail(where, "fields needs an object type and an object");
      }
      for (const auto& [name, fieldShape] : value.items()) {
        if (!dbpath::isValidKey(name)) fail(where, "field \"" + name + "\" is not a valid key");
        shape.fields.emplace(name, parseShape(fieldShape, where + "." + name, pattern));
      }
    } else {
      fail(where, "unknown shape member \"" + key + "\"");
    }
  }
  return shape;
}

// Reads the limits on what one capture may match. A date window and a "oneOf" list can stand
// together, and keyProblem then demands both.
KeyRule parseKeyRule(const Json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "a key rule is an object");
  KeyRule rule;
  for (const auto& [key, value] : j.items()) {
    if (key == "type") {
      // Comparing a JSON value of another type with a string gives unequal, so numbers and objects
      // are refused here too.
      if (value != "date") fail(where, "the only key type is \"date\"");
      rule.date = true;
    } else if (key == "pastDays" || key == "futureDays") {
      // The type test must come first, as get would throw on a text. The cap of 36500 keeps the
      // day arithmetic in keyProblem far from overflow.
      if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 36500)
        fail(where, key + " is a count of days");
      (key == "pastDays" ? rule.pastDays : rule.futureDays) = value.get<long>();
    } else if (key == "oneOf") {
      // An empty list has to be refused, because keyProblem takes an empty set to mean that no
      // list was given and would let any key through.
      if (!value.is_array() || value.empty()) fail(where, "oneOf is a list of keys");
      for (const auto& name : value) {
        if (!name.is_string() || !dbpath::isValidKey(name.get<std::string>()))
          fail(where, "oneOf holds valid keys");
        rule.oneOf.insert(name.get<std::string>());
      }
    } else {
      fail(where, "unknown key rule member \"" + key + "\"");
    }
  }
  if (!rule.date && rule.oneOf.empty()) fail(where, "a key rule needs \"type\": \"date\" or \"oneOf\"");
  // Without a date type nothing would read these day counts, so they are an error rather than
  // being silently ignored.
  if (!rule.date && (j.contains("pastDays") || j.contains("futureDays")))
    fail(where, "pastDays needs a date type");
  return rule;
}

// Takes days counted from 1970-01-01: 0 gives 1970-01-01 and 19723 gives 2024-01-01.
std::string formatDays(long days) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// Returns an empty text when the key is acceptable, otherwise a message for the first test that
// fails. Today is read anew on each call, so the date window moves on while the server runs.
std::string keyProblem(const KeyRule& rule, const std::string& capture, const std::string& key) {
  if (rule.date) {
    const auto days = dbpath::dateKeyDays(key);
    const long today = dbpath::utcToday();
    // Both ends are allowed. With pastDays 7, futureDays 1 and today at day 20000, the keys for
    // days 19993 to 20001 pass.
    const long from = today - rule.pastDays, to = today + rule.futureDays;
    if (!days || *days < from || *days > to) {
      return capture + " must be a date from " + formatDays(from) + " to " + formatDays(to) + " (YYYY-MM-DD)";
    }
  }
  if (!rule.oneOf.empty() && !rule.oneOf.contains(key)) {
    std::string names;
    for (const auto& name : rule.oneOf) names += (names.empty() ? "" : ", ") + name;
    return capture + " must be one of " + names;
  }
  return {};
}

// Works in two steps: the path is split into rule.pattern first, then the other members are read.
// "keys" and "equals" are checked against the captures in that pattern, so the order matters. The
// index counts from 0, but messages count from 1.
Rule parseRule(const Json& j, std::size_t index) {
  const std::string where = "rule " + std::to_string(index + 1);
  if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) {
    fail(where, "each rule needs a \"path\" text");
  }
  Rule rule;
  rule.text = j["path"].get<std::string>();
  std::string path = rule.text;
  // "$name" captures are not valid keys, so check the literal parts only.
  std::size_t pos = 0;
  // The last segment sets end to path.size(), so pos becomes size + 1 and the loop stops. Empty
  // segments are skipped, which makes "/zan21//$name" the same pattern as "zan21/$name" and an
  // empty path a pattern with no keys. matches and literalCount read the first character of a
  // pattern key and depend on no empty one being stored.
  while (pos <= path.size()) {
    std::size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string key = path.substr(pos, end - pos);
    if (!key.empty()) {
      if (key[0] == '$') {
        // A lone "$" is refused, and what follows the sign must itself be a valid key.
        if (key.size() < 2 || !dbpath::isValidKey(key.substr(1))) fail(where, "bad capture " + key);
      } else if (auto problem = dbpath::keyProblem(key); !problem.empty()) {
        fail(where, problem);
      }
      rule.pattern.push_back(std::move(key));
    }
    pos = end + 1;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "path") continue;
    if (key == "read") {
      if (value == "none") {
        rule.read.kind = ReadAccess::Kind::None;
      } else if (value == "all") {
        rule.read.kind = ReadAccess::Kind::All;
      } else if (value.is_object()) {
        rule.read.kind = ReadAccess::Kind::Queries;
        if (!value.contains("orderBy") || !value["orderBy"].is_array() || value["orderBy"].empty()) {
          fail(where, "read queries need an \"orderBy\" list");
        }
        for (const auto& child : value["orderBy"]) {
          if (!child.is_string()) fail(where, "orderBy entries are texts");
          // These are kept as plain texts. canRead looks up "$key", "$value" or the joined child
          // path in them, so an entry has to be spelled exactly as that path is.
          rule.read.orderBy.insert(child.get<std::string>());
        }
        // A limit is required here because canRead compares the query's own limit with it. Zero
        // would refuse every query that parseQuery can produce.
        if (!value.contains("maxLimit") || !value["maxLimit"].is_number_unsigned() ||
            value["maxLimit"].get<std::size_t>() == 0) {
          fail(where, "read queries need a positive \"maxLimit\"");
        }
        rule.read.maxLimit = value["maxLimit"].get<std::size_t>();
      } else {
        fail(where, "read is \"none\", \"all\" or {\"orderBy\": [...], \"maxLimit\": N}");
      }
    } else if (key == "keys") {
      if (!value.is_object()) fail(where, "keys is an object of captures");
      for (const auto& [capture, bound] : value.items()) {
        bool known = false;
        for (const auto& k : rule.pattern) known = known || k == capture;
        // A bound on a name that the path does not have would be passed over by shapeProblem, so a
        // misspelt capture is an error at load.
        if (capture.empty() || capture[0] != '$' || !known)
          fail(where, "keys names a capture of the path, not " + capture);
        rule.keys.emplace(capture, parseKeyRule(bound, where + " keys " + capture));
      }
    } else if (key == "write") {
      if (value == "none") continue;
      if (!value.is_object()) fail(where, "write is \"none\" or an object");
      // Any object opens the location for writing, even an empty one. Without a "value" member the
      // shape stays unset and shapeProblem puts no condition on the value.
      rule.writable = true;
      for (const auto& [wkey, wvalue] : value.items()) {
        if (wkey == "owner") {
          if (!wvalue.is_boolean()) fail(where, "owner is true or false");
          rule.owned = wvalue.get<bool>();
        } else if (wkey == "value") {
          rule.shape = parseShape(wvalue, where + " value", rule.pattern);
        } else {
          fail(where, "unknown write member \"" + wkey + "\"");
        }
      }
    } else {
      fail(where, "unknown member \"" + key + "\"");
    }
  }
  return rule;
}

// Compares the pattern with the first count keys, where a capture matches any key. The caller must
// make sure that keys holds at least count entries. Passing keys.size() asks for an exact match;
// passing the pattern's own size asks whether the location lies at or below the pattern.
bool matches(const Keys& pattern, const Keys& keys, std::size_t count) {
  if (pattern.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (pattern[i][0] != '$' && pattern[i] != keys[i]) return false;
  }
  return true;
}

// Measures how specific a pattern is, to choose between several that match: "daily/$date/$game"
// scores 1, and a pattern with "quiz" in place of the last capture scores 2.
std::size_t literalCount(const Keys& pattern) {
  std::size_t n = 0;
  for (const auto& k : pattern) n += k[0] != '$';
  return n;
}

// Walks the shape and the value together and returns the first problem, or an empty text if there
// is none. where is the slash-joined path to the current value; it is empty at the top, where
// messages say "value" instead.
std::string checkShape(const Shape& shape, const Json& value, const std::string& where,
                       const std::map<std::string, std::string>& captures) {
  const std::string at = where.empty() ? "value" : where;
  switch (shape.type) {
    case Shape::Type::Any: return {};
    case Shape::Type::Boolean: return value.is_boolean() ? "" : at + " must be true or false";
    case Shape::Type::String: {
      if (!value.is_string()) return at + " must be a text";
      const auto& text = value.get_ref<const std::string&>();
      const std::size_t n = characterCount(text);
      if (n < shape.minLength || n > shape.maxLength) {
        return at + " must be " + std::to_string(shape.minLength) + " to " + std::to_string(shape.maxLength) +
               " characters long";
      }
      if (shape.equalsCapture) {
        const auto it = captures.find(*shape.equalsCapture);
        // The text must equal the key that was matched in the path. For a write at zan21/bob, a
        // field with equals "$name" has to hold "bob".
        if (it == captures.end() || it->second != text) {
          return at + " must equal the key " + *shape.equalsCapture;
        }
      }
      return {};
    }
    case Shape::Type::Integer:
    case Shape::Type::Number: {
      const bool integer = value.is_number_integer();
      // An integer shape goes by how the number was written: 5 passes, but 5.0 parses as a float
      // and is refused.
      if (shape.type == Shape::Type::Integer ? !integer : !value.is_number()) {
        return at + (shape.type == Shape::Type::Integer ? " must be an integer" : " must be a number");
      }
      const auto range = [&] {
        return at + " must be from " + (shape.min ? std::to_string(*shape.min) : std::string("-infinity")) +
               " to " + (shape.max ? std::to_string(*shape.max) : std::string("infinity"));
      };
      // is_number_integer is true for unsigned values as well, so they are split off first. Read
      // as int64, a value above its maximum would turn negative and could slip under max.
      if (integer && value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        // A negative max excludes every unsigned value, and it must be tested before the cast,
        // which would turn it into a huge number. In the same way, a min of zero or less cannot
        // exclude one and is skipped.
        if (shape.max && (*shape.max < 0 || v > static_cast<std::uint64_t>(*shape.max))) return range();
        if (shape.min && *shape.min > 0 && v < static_cast<std::uint64_t>(*shape.min)) return range();
      } else if (integer) {
        const auto v = value.get<std::int64_t>();
        if ((shape.min && v < *shape.min) || (shape.max && v > *shape.max)) return range();
      } else {
        // Fractional values are compared as double, so the integer bounds are converted: with max
        // 10, the value 10.5 is out of range.
        const auto v = value.get<double>();
        if ((shape.min && v < static_cast<double>(*shape.min)) ||
            (shape.max && v > static_cast<double>(*shape.max))) {
          return range();
        }
      }
      return {};
    }
    case Shape::Type::Object: {
      if (!value.is_object()) return at + " must be an object";
      // Every declared field is required; there is no optional form.
      for (const auto& [name, field] : shape.fields) {
        const auto it = value.find(name);
        const std::string fieldAt = where.empty() ? name : where + "/" + name;
        if (it == value.end()) return fieldAt + " is missing";
        if (auto problem = checkShape(field, *it, fieldAt, captures); !problem.empty()) return problem;
      }
      // Declaring fields also closes the object to other names. For a shape with id, username and
      // score, an extra "x" gives "x is not allowed". With no fields declared, any object passes.
      if (!shape.fields.empty()) {
        for (const auto& [name, child] : value.items()) {
          (void)child;
          if (!shape.fields.contains(name)) {
            return (where.empty() ? name : where + "/" + name) + " is not allowed";
          }
        }
      }
      return {};
    }
  }
  return {};
}

}  // namespace

// Builds the rules in document order and throws at the first fault. An empty list is valid and
// closes everything, since canRead and writeTarget both refuse when no rule matches.
Rules Rules::fromJson(const Json& document) {
  if (!document.is_object() || !document.contains("rules") || !document["rules"].is_array()) {
    fail("document", "expected {\"rules\": [...]}");
  }
  Rules rules;
  for (const auto& [key, value] : document.items()) {
    (void)value;
    // Unknown members are errors here, as in the nested parsers, so a misspelt setting stops the
    // load instead of being dropped.
    if (key != "rules") fail("document", "unknown member \"" + key + "\"");
  }
  const auto& list = document["rules"];
  for (std::size_t i = 0; i < list.size(); ++i) rules.rules_.push_back(parseRule(list[i], i));
  return rules;
}

Rules Rules::fromFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("rules: cannot open " + path);
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions lets the error below name the file.
  const Json document = Json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) throw std::runtime_error("rules: " + path + " is not valid JSON");
  return fromJson(document);
}

// The built-in text goes through the same checks as a rules file, so a mistake in it throws here.
Rules Rules::defaults() { return fromJson(Json::parse(kDefaultRules)); }

const char* Rules::defaultText() { return kDefaultRules; }

// Tries two ways in. A rule with read "all" at or above the location allows any query. Otherwise
// the most specific rule with exactly this many keys must accept the order and the limit. Under
// the default rules, zan21 ordered by score with a limit of 100 is allowed, a limit of 101 or none
// is refused, and zan21/bob needs no query.
bool Rules::canRead(const Keys& keys, const Query& query) const {
  for (const auto& rule : rules_) {
    // "all" on a location opens everything below it.
    if (rule.read.kind == ReadAccess::Kind::All && rule.pattern.size() <= keys.size() &&
        matches(rule.pattern, keys, rule.pattern.size())) {
      return true;
    }
  }
  const Rule* best = nullptr;
  for (const auto& rule : rules_) {
    if (rule.read.kind != ReadAccess::Kind::Queries || !matches(rule.pattern, keys, keys.size())) continue;
    // The strict comparison keeps the earlier rule when two are equally specific.
    if (best == nullptr || literalCount(rule.pattern) > literalCount(best->pattern)) best = &rule;
  }
  // A shallow reply lists all child keys and carries no limit, so a rule that grants limited
  // queries cannot cover it.
  if (best == nullptr || query.shallow) return false;
  const auto limit = query.limit();
  // A query without a limit is refused outright, as it would return the whole list.
  if (!limit || *limit > best->read.maxLimit) return false;
  std::string order;
  switch (query.order) {
    case OrderBy::None: return false;
    case OrderBy::Key: order = "$key"; break;
    case OrderBy::Value: order = "$value"; break;
    case OrderBy::Child: order = dbpath::joinPath(query.child); break;
  }
  return best->read.orderBy.contains(order);
}

// Finds the rule that governs a write and splits off the entry it belongs to. The deepest matching
// pattern wins, then the one with more literal keys, then the earlier one. A write to
// zan21/bob/score matches "zan21/$name" and gives the entry zan21/bob with $name set to bob.
std::optional<WriteTarget> Rules::writeTarget(const Keys& keys) const {
  const Rule* best = nullptr;
  for (const auto& rule : rules_) {
    if (!rule.writable || rule.pattern.size() > keys.size() || !matches(rule.pattern, keys, rule.pattern.size())) {
      continue;
    }
    if (best == nullptr || rule.pattern.size() > best->pattern.size() ||
        (rule.pattern.size() == best->pattern.size() &&
         literalCount(rule.pattern) > literalCount(best->pattern))) {
      best = &rule;
    }
  }
  if (best == nullptr) return std::nullopt;
  // A write above a more specific rule would bypass it: refuse.
  for (const auto& rule : rules_) {
    // Suppose "a/$x" and "a/b/c" are both writable. A write to a/b matches the first but could
    // replace what lies at a/b/c, so it is refused. The pattern is cut to the length of keys to
    // see whether it starts at this location.
    if (rule.writable && rule.pattern.size() > keys.size() &&
        matches(Keys(rule.pattern.begin(), rule.pattern.begin() + static_cast<std::ptrdiff_t>(keys.size())), keys,
                keys.size())) {
      return std::nullopt;
    }
  }
  WriteTarget target;
  // This points into rules_, so the target must not be used after this Rules object is gone or its
  // list has changed.
  target.rule = best;
  // The pattern is no longer than keys, as the matching loop made sure, so the copied range
  // exists.
  target.entry.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(best->pattern.size()));
  for (std::size_t i = 0; i < best->pattern.size(); ++i) {
    if (best->pattern[i][0] == '$') target.captures[best->pattern[i]] = keys[i];
  }
  return target;
}

// Checks the key bounds before the value, so a date outside the window is reported even if the
// value is wrong too. An empty text means the write fits the rule. The shape describes the entry
// as a whole: given just the 5 from a write to zan21/bob/score, the default rule would answer that
// the value must be an object.
std::string Rules::shapeProblem(const WriteTarget& target, const Json& value) {
  for (const auto& [capture, rule] : target.rule->keys) {
    const auto key = target.captures.find(capture);
    if (key == target.captures.end()) continue;
    if (auto problem = keyProblem(rule, capture, key->second); !problem.empty()) return problem;
  }
  if (!target.rule->shape) return {};
  return checkShape(*target.rule->shape, value, "", target.captures);
}

}  // namespace pq::server
