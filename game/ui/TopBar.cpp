// Building the top bar.
#include "game/ui/TopBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/Label.h"

namespace game::ui {

TopBarView topBar(engine::GameObject& parent, const TopBarSpec& setup) {
  TopBarView view;
  view.bar = panel(parent, setup.box);
  engine::GameObject& bar = *view.bar.root;
  view.coins = coinCounter(bar, {"coins", Anchor::Left, {12, 0}, {200, setup.box.size.y}}, setup.coins);
  const bool twoLines = !setup.subtitle.empty();
  // With a subtitle the name moves up by 16: it then spans y -4 to 36 and the subtitle -35 to -5,
  // so the two lines do not overlap.
  view.user = &label(bar, centred("user", {0, twoLines ? 16.0f : 0.0f}, {260, 40}), setup.user, text::kBodyBold);
  if (twoLines) {
    view.subtitle = &label(bar, centred("subtitle", {0, -20}, {260, 30}), setup.subtitle, text::kSmallBody);
  }
  // Hangs on the parent, not the bar, because titleBox is measured from the parent's top.
  if (!setup.title.empty()) view.title = &label(parent, setup.titleBox, setup.title, text::kTitle);
  return view;
}

}  // namespace game::ui
