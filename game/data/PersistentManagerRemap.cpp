// The hub's references into a copied hierarchy: its parts and its holders.
#include "game/data/PersistentManager.h"

#include "game/cards/Functions.h"
#include "game/data/DataManager.h"

namespace game {

void PersistentManager::remapReferences(const engine::ObjectRemap& remap) {
  ui::remap(static_cast<HubView&>(*this), remap);
  remap.apply(d);
  remap.apply(f);
}

}  // namespace game
