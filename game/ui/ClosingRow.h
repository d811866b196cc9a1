// A row of entries that closes up when one is hidden (the leaderboard entry
// while the board cannot be reached): the shown entries keep their order and
// their step and sit centred about the row's middle, so no hole is left where
// the hidden one was. Every entry is a centred box; the row moves their x only.
//
//   auto& row = bar.addComponent<ui::ClosingRow>();
//   row.entries = {home, ranking, packs, scores, items};
//   row.centreX = 0;
//   row.step = bars::kEntryStep;
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::ui {

class ClosingRow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> entries;  // in row order
  float centreX = 0;
  float step = 0;

  // Places the shown entries now (also done every frame the set shown changes).
  void arrange();
  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  std::vector<bool> shown_;
};

}  // namespace game::ui
