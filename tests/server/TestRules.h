// Rules files used by the tests: an open area "t" for protocol tests beside
// the built-in leaderboard rules.
#pragma once

namespace pqtest::server {

inline constexpr const char* kOpenRules = R"({"rules": [
  {"path": "t", "read": "all", "write": {}},
  {"path": "zan21", "read": {"orderBy": ["score"], "maxLimit": 100}},
  {"path": "zan21/$name", "write": {"owner": true, "value": {"type": "object", "fields": {
    "id": {"type": "string", "minLength": 1, "maxLength": 128},
    "username": {"type": "string", "equals": "$name"},
    "score": {"type": "integer", "min": 0, "max": 2147483647}}}}}
]})";

}  // namespace pqtest::server
