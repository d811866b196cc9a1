// The empty places the hosted screens fill: the pack opener with its result
// view, and the collection, each at its hidden place on the content area.
#include "engine/core/GameObject.h"
#include "game/menu/MenuManager.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Kit.h"

namespace game::menubuild {

using namespace menulayout;

void buildHostedPlaces(Context& c, engine::GameObject& panels) {
  engine::GameObject& packOpener =
      ui::node(panels, kFullPanel.named(kPackOpener).movedTo({0, MenuManager::kPackOpenerHiddenY}));
  engine::GameObject& result = ui::node(packOpener, hosted::kPackResult);
  result.transform().localScale = {0, 0, 0};
  engine::GameObject& items = ui::node(panels, kFullPanel.named(kItems).movedTo({MenuManager::kItemsHiddenX, 0}));
  c.places.packOpener = &packOpener;
  c.places.packResult = &result;
  c.places.items = &items;
  c.menu.pPackOpener = &packOpener;
  c.menu.pPackResultado = &result;
  c.menu.pItems = &items;
}

}  // namespace game::menubuild
