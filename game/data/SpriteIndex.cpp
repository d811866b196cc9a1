// The sprite tables' name index.
#include "game/data/SpriteIndex.h"

namespace game {

bool SpriteIndex::stale(const std::vector<engine::Sprite>& table) const {
  return data_ != table.data() || size_ != table.size() ||
         (!table.empty() && (front_ != table.front().name || back_ != table.back().name));
}

void SpriteIndex::rebuild(const std::vector<engine::Sprite>& table) {
  first_.clear();
  first_.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) first_.try_emplace(table[i].name, i);  // keeps the first
  data_ = table.data();
  size_ = table.size();
  front_ = table.empty() ? std::string() : table.front().name;
  back_ = table.empty() ? std::string() : table.back().name;
}

std::optional<engine::Sprite> SpriteIndex::find(const std::vector<engine::Sprite>& table, std::string_view name) {
  // The screens draw whole pages of cards against tables of thousands of
  // sprites, so the first match of each name is kept instead of scanning.
  if (stale(table)) rebuild(table);
  auto found = first_.find(name);
  if (found != first_.end() && table[found->second].name != name) {
    rebuild(table);  // refilled in place since the index was made
    found = first_.find(name);
  }
  if (found == first_.end()) return std::nullopt;
  return table[found->second];
}

}  // namespace game
