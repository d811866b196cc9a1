// The bottom menu: 128 high across the screen's foot, five entries with the icon
// above the label; the selected entry takes the selected colour. Entries are
// named by their entries (MENU/NAME/icon, MENU/NAME/label); a tap selects the entry
// and emits onSelect with its index.
//
//   auto menu = ui::bottomMenu(root, {{"Inicio", "home", "Home"}, ...}, ui::colour::kGold);
//   menu.menu->onSelect.connect(*this, [this](int i) { AbrirSeccion(i); });
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"
#include "game/ui/Button.h"
#include "game/ui/Style.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::ui {

class BottomMenu : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> entries;
  engine::Color normal = colour::kSecondaryText;
  engine::Color selected = colour::kGold;
  engine::Signal<int> onSelect;

  // Colours the entries (icons with a sprite and labels); no signal.
  void select(int index);
  // A tap on an entry: selects it and emits onSelect.
  void choose(int index);
  int selectedIndex() const { return selected_; }

  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  int selected_ = 0;
};

struct BottomMenuEntry {
  std::string_view name;   // object name, e.g. "Cards"
  std::string_view icon;   // icon sprite, e.g. "cards"
  std::string_view label;  // text shown, e.g. "Cards"
};

inline constexpr Box kBottomMenuBox{"menu",
                                    Anchor::Bottom,
                                    {0, 0},
                                    {metric::kCanvasWidth, metric::kBottomMenuHeight}};

struct BottomMenuView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<BottomMenu> menu;
  std::vector<ButtonView> entries;
};

BottomMenuView bottomMenu(engine::GameObject& parent,
                          const std::array<BottomMenuEntry, metric::kBottomMenuEntries>& entries,
                          engine::Color selected = colour::kGold, int selectedIndex = 0,
                          const Box& box = kBottomMenuBox);

}  // namespace game::ui
