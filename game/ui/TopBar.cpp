// Building the top bar.
#include "game/ui/TopBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/Label.h"

namespace game::ui {

TopBarView topBar(engine::GameObject& parent, const TopBarSpec& spec) {
  TopBarView view;
  view.bar = panel(parent, spec.box);
  engine::GameObject& bar = *view.bar.root;
  view.coins = coinCounter(bar, {"coins", Anchor::Left, {12, 0}, {200, spec.box.size.y}}, spec.coins);
  const bool twoLines = !spec.subtitle.empty();
  view.user = &label(bar, centred("user", {0, twoLines ? 16.0f : 0.0f}, {260, 40}), spec.user, text::kBodyBold);
  if (twoLines) {
    view.subtitle = &label(bar, centred("subtitle", {0, -20}, {260, 30}), spec.subtitle, text::kSmallBody);
  }
  if (!spec.title.empty()) view.title = &label(parent, spec.titleBox, spec.title, text::kTitle);
  return view;
}

}  // namespace game::ui
