// The leaderboard entry's JSON text.
#include "game/menu/User.h"

#include <nlohmann/json.hpp>

namespace game {

std::string toJson(const User& user) {
  // Built by hand: the member order is part of the format.
  return "{\"id\":" + nlohmann::json(user.id).dump() + ",\"username\":" + nlohmann::json(user.username).dump() +
         ",\"score\":" + std::to_string(user.score) + "}";
}

}  // namespace game
