// Rules for keys and paths of the leaderboard database: what a single key may
// contain and how a location path splits into keys. The server checks every
// request against them; the game checks a user name with the same rules before
// it becomes a key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pq::dbpath {

// Longest key in bytes of UTF-8.
inline constexpr std::size_t kMaxKeyBytes = 768;
// A location may have at most this many keys below the root (paths stay under
// 32 levels, the root being the first).
inline constexpr std::size_t kMaxDepth = 31;

// Why a key is refused; empty when the key is valid. The text names the fault
// and is meant for error replies ("key ... contains '/'").
std::string keyProblem(std::string_view key);

inline bool isValidKey(std::string_view key) { return keyProblem(key).empty(); }

// A location split into its keys; `error` is empty when every key is valid.
struct ParsedPath {
  std::vector<std::string> keys;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Splits a decoded location ("/zan21/ann") into keys. Leading, trailing and
// repeated "/" are ignored, so "" and "/" are the root.
ParsedPath parsePath(std::string_view path);

// Joins keys with "/" without a leading slash; the root is "".
std::string joinPath(const std::vector<std::string>& keys);

}  // namespace pq::dbpath
