// A leaderboard entry as it is written to the cloud database.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class User {
 public:
  std::string id;        // the device's unique identifier
  std::string username;  // the user name, also the entry's key
  std::int32_t score = 0;

  User(std::string username, std::int32_t score, std::string id)
      : id(std::move(id)), username(std::move(username)), score(score) {}
};

// The entry's raw JSON: {"id":…,"username":…,"score":N}, members in that
// order, no whitespace, texts escaped as JSON strings.
std::string toJson(const User& user);

}  // namespace game
