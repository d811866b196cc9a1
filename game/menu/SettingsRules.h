// The settings panel's rules that need no scene: which leaderboard addresses
// are accepted, what a failed connection test tells the player, and the reset
// of the player's progress (the save file put aside, the profile and the
// progress kept in the preference store back to a first start).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cloud {
struct DatabaseError;
}  // namespace cloud

namespace game::settingsrules {

// The longest address taken: a longer one is refused, never cut.
inline constexpr std::size_t kMaxUrlLength = 512;

// A typed leaderboard address, checked: an http:// or https:// address (the
// scheme in any case) with a valid host name and optional port and path, no
// user name, no query and no fragment (the leaderboard adds its own). An empty
// text is fine too: it stands for the embedded leaderboard.
struct UrlCheck {
  std::string problem;       // why it cannot be used; empty when it can
  std::string url;           // as stored: the scheme in lower case
  std::string host;          // the server's name
  bool plainRemote = false;  // http:// to another machine: the install's secret travels in the clear
};
UrlCheck checkUrl(std::string_view url);

// checkUrl(url).problem.
std::string urlProblem(std::string_view url);

// A connection test's failure in the player's words.
std::string testFailure(const cloud::DatabaseError& error);

// What a reset did: the name the old save file has now (none when there was no
// save file), or why nothing was reset.
struct ResetResult {
  bool ok = false;
  std::optional<std::filesystem::path> movedTo;
  std::string error;
};

// Puts the save file aside under "<file>.reset-<UTC stamp>" (never replacing a
// file, never deleting one), empties the live profile and forgets the progress
// kept in the preference store, so the next start is a first start. The
// "settings." keys, the consent and the rating answer are kept. When the file
// cannot be moved, nothing is reset. Each step is on disk before the next
// begins, and a process killed after any of them starts again with either the
// old progress or a first start. `afterStep`, when given, is told each step
// done: a starting-coins mark's key, "profile", "counters", "recordhl".
ResetResult resetProgress(const std::function<void(std::string_view step)>& afterStep = {});

}  // namespace game::settingsrules
