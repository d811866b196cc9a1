// The bottom menu.
#include "game/ui/BottomMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/Label.h"
#include "game/ui/Panel.h"
#include "game/ui/Picture.h"
#include "game/ui/Wiring.h"

namespace game::ui {

// Builds a row of equal tap cells and keeps one of them coloured as selected. bottomMenu makes the
// cells and wires each button to choose, which recolours through select and then emits onSelect,
// so listeners already see the new selection. Calling select directly changes the look without
// telling anyone. An index outside the entries is kept but leaves them all in the normal colour.
void BottomMenu::select(int index) {
  selected_ = index;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    engine::GameObject* entry = entries[i].get();
    if (!entry) continue;
    const engine::Color c = static_cast<int>(i) == index ? selected : normal;
    // Images without a sprite keep their colour, so plain shapes in a cell aren't tinted.
    for (auto* image : entry->getComponentsInChildren<engine::Image>(true)) {
      if (image->sprite) image->color = c;
    }
    for (auto* text : entry->getComponentsInChildren<engine::Text>(true)) text->color = c;
  }
}

void BottomMenu::choose(int index) {
  select(index);
  onSelect.emit(index);
}

// The entry handles and the listeners' owners both refer to objects and need remapping; selected_
// is a plain index and doesn't.
void BottomMenu::remapReferences(const engine::ObjectRemap& remap) {
  for (auto& entry : entries) remap.apply(entry);
  onSelect.remapOwners(remap);
}

BottomMenuView bottomMenu(engine::GameObject& parent,
                          const std::array<BottomMenuEntry, metric::kBottomMenuEntries>& entries,
                          engine::Color selected, int selectedIndex, const Box& box) {
  BottomMenuView view;
  engine::GameObject& bar = node(parent, box);
  view.root = &bar;
  setShape(bar, colour::kMenuBar, 0, Hits::Take);  // taps between entries stop here
  separator(bar, {"rim", Anchor::Top, {0, 0}, {box.size.x, metric::kBorderWidth}});
  auto& menu = bar.addComponent<BottomMenu>();
  menu.selected = selected;
  view.menu = &menu;
  const float width = box.size.x / static_cast<float>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Cells are centred on the bar: with five, the first sits at -2 widths, the third at 0 and the
    // last at +2.
    const float x = (static_cast<float>(i) - static_cast<float>(entries.size() - 1) / 2) * width;
    engine::GameObject& e = node(bar, centred(entries[i].name, {x, 0}, {width, box.size.y}));
    ButtonView entry = makeButton(e, engine::Color::white(), 0);
    entry.background->color = engine::Color::clear();  // the whole cell takes the tap, nothing is drawn
    entry.icon = &icon(e, centred("icon", {0, 16}, {48, 48}), entries[i].icon);
    entry.label =
        &label(e, centred("label", {0, -32}, {width - 4, 30}), std::string(entries[i].label), text::kSmall);
    const int index = static_cast<int>(i);
    onClick(*entry.button, menu, [index](BottomMenu& m) { m.choose(index); });
    menu.entries.push_back(entry.root);
    view.entries.push_back(entry);
  }
  // Runs after the loop because it colours menu.entries, and uses select so that building the menu
  // emits no signal.
  menu.select(selectedIndex);
  return view;
}

}  // namespace game::ui
