// The empty places the hosted screens fill: the pack opener with its result
// view, and the collection, each at its hidden place on the content area. The
// places are the pack screens' (game/scenes/packs/PackLayout.h).
#include "engine/core/GameObject.h"
#include "game/menu/MenuManager.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/packs/PackLayout.h"
#include "game/ui/Kit.h"

namespace game::menubuild {

void buildHostedPlaces(Context& c, engine::GameObject& panels) {
  engine::GameObject& packOpener = ui::node(panels, packlayout::kOpenerPlace);
  // The result view hides the bottom menu and takes its place down to the banner strip.
  engine::GameObject& result = ui::node(packOpener, packlayout::kResultPlace);
  result.transform().localScale = {0, 0, 0};
  engine::GameObject& items = ui::node(panels, packlayout::kItemsPlace);
  c.places.packOpener = &packOpener;
  c.places.packResult = &result;
  c.places.items = &items;
  c.menu.pPackOpener = &packOpener;
  c.menu.pPackResultado = &result;
  c.menu.pItems = &items;
}

}  // namespace game::menubuild
