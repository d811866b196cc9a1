// A name index over one sprite table of the shared data: the first sprite of
// every name. Kept with the table in the holder that outlives scene loads, so
// a scene load does not rebuild it; rebuilt when the table's storage, length,
// first or last name changes, or when a hit no longer carries its name (the
// table was refilled in place).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

class SpriteIndex {
 public:
  // The first sprite of that exact name in `table`, or none.
  std::optional<engine::Sprite> find(const std::vector<engine::Sprite>& table, std::string_view name);

 private:
  bool stale(const std::vector<engine::Sprite>& table) const;
  void rebuild(const std::vector<engine::Sprite>& table);

  const engine::Sprite* data_ = nullptr;
  std::size_t size_ = 0;
  std::string front_, back_;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> first_;
};

}  // namespace game
