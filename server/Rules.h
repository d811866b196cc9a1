// Access rules: per path pattern (with "$name" captures), who may read, whether
// writes are allowed, the shape a written value must have and whether an entry
// belongs to the token that first wrote it. Loaded from a JSON rules file; the
// built-in default serves the game's leaderboard.
#pragma once

#include "server/JsonTree.h"
#include "server/Query.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pq::server {

// The shape a written value must have.
struct Shape {
  enum class Type { Any, Object, String, Integer, Number, Boolean };
  Type type = Type::Any;
  std::size_t minLength = 0;                 // strings, in characters
  std::size_t maxLength = SIZE_MAX;          // strings, in characters
  std::optional<std::string> equalsCapture;  // strings: must equal this "$name"
  std::optional<std::int64_t> min, max;      // integers and numbers
  std::map<std::string, Shape> fields;       // objects: exactly these members
};

struct ReadAccess {
  enum class Kind { None, All, Queries };
  Kind kind = Kind::None;
  std::set<std::string> orderBy;  // children a query may order by ("$key", "score")
  std::size_t maxLimit = 0;       // queries must carry a limit up to this
};

// What a captured key must be: a date within days of the server's UTC date
// (a daily board's "YYYY-MM-DD"), or one of a list of names.
struct KeyRule {
  bool date = false;
  long pastDays = 0, futureDays = 0;  // dates: from today - pastDays to today + futureDays
  std::set<std::string> oneOf;        // not empty: the key must be one of these
};

struct Rule {
  Keys pattern;                         // keys, "$name" captures any key
  std::map<std::string, KeyRule> keys;  // by capture ("$date")
  ReadAccess read;
  bool writable = false;
  bool owned = false;          // entries are bound to the first writer's token
  std::optional<Shape> shape;  // absent: any value
  std::string text;            // the pattern as written, for messages
};

// Where a write lands: the entry the governing rule names, and its captures.
struct WriteTarget {
  const Rule* rule = nullptr;
  Keys entry;  // the entry's keys (pattern length)
  std::map<std::string, std::string> captures;
};

class Rules {
 public:
  // Parses a rules document; throws std::runtime_error naming the fault.
  static Rules fromJson(const Json& document);
  static Rules fromFile(const std::string& path);
  static Rules defaults();
  static const char* defaultText();

  // Whether a read of `keys` with `query` is allowed.
  bool canRead(const Keys& keys, const Query& query) const;
  // The rule governing a write at `keys`, or nullopt when writes there are closed.
  std::optional<WriteTarget> writeTarget(const Keys& keys) const;
  // Why `value` (the entry's new value, not null) or the entry's captured keys
  // break the rule; empty if fine.
  static std::string shapeProblem(const WriteTarget& target, const Json& value);

 private:
  std::vector<Rule> rules_;
};

}  // namespace pq::server
