// Closing up a row.
#include "game/ui/ClosingRow.h"

#include "engine/core/GameObject.h"

namespace game::ui {

// Respaces a row whenever the set of shown entries changes. update compares each entry's active
// state with the flags that arrange last stored and calls arrange on a difference. A change to
// centreX or step alone is not noticed and needs a direct call.
void ClosingRow::arrange() {
  std::vector<engine::GameObject*> visible;
  shown_.clear();
  for (const auto& handle : entries) {
    engine::GameObject* entry = handle.get();
    const bool shown = entry && entry->activeSelf();
    shown_.push_back(shown);
    if (shown) visible.push_back(entry);
  }
  // With step 100 about 0, three entries sit at -100, 0 and 100, two at -50 and 50.
  const float first = centreX - step * static_cast<float>(visible.size() - (visible.empty() ? 0 : 1)) / 2;
  for (std::size_t i = 0; i < visible.size(); ++i)
    visible[i]->transform().localPosition.x = first + step * static_cast<float>(i);
}

void ClosingRow::update(float /*deltaTime*/) {
  bool changed = shown_.size() != entries.size();
  for (std::size_t i = 0; !changed && i < entries.size(); ++i) {
    engine::GameObject* entry = entries[i].get();
    changed = (entry && entry->activeSelf()) != shown_[i];
  }
  if (changed) arrange();
}

void ClosingRow::remapReferences(const engine::ObjectRemap& remap) {
  for (auto& entry : entries) remap.apply(entry);
}

}  // namespace game::ui
