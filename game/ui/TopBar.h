// The top bar (112 high, inside the safe margin): the coin counter on the left,
// the user name in the centre with an optional line under it, and the screen's
// title below the bar. Parts: BAR/coins (icon, amount), BAR/user, BAR/subtitle,
// and the title as the parent's child "title". Extra parts (a dial, a button)
// go on view.root.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "game/ui/Box.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/Panel.h"
#include "game/ui/Style.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::ui {

inline constexpr Box kTopBarBox{"topBar",
                                Anchor::Top,
                                {0, -metric::kSafeMargin},
                                {metric::kContentWidth, metric::kTopBarHeight}};
// The title under the bar, as a child of the bar's parent.
inline constexpr Box kTopBarTitleBox{"title", Anchor::Top, {0, -144}, {metric::kContentWidth, 56}};

struct TopBarSpec {
  Box box = kTopBarBox;
  std::int64_t coins = 0;
  std::string user;
  std::string subtitle;  // empty: no line under the name
  std::string title;     // empty: no title below the bar
  Box titleBox = kTopBarTitleBox;
};

struct TopBarView {
  PanelView bar;
  CoinCounterView coins;
  engine::Handle<engine::Text> user;
  engine::Handle<engine::Text> subtitle;  // null without
  engine::Handle<engine::Text> title;     // null without
};

TopBarView topBar(engine::GameObject& parent, const TopBarSpec& setup);

}  // namespace game::ui
