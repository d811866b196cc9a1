// The top bar (coins, user name, title, sound) and the bottom menu.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/PersistentManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Kit.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

void buildTopBar(Context& c) {
  GameObject& bar = ui::node(c.root, ui::centred(kTopBar, {0, kTopBarY}, {engine::kCanvasWidth, kTopBarHeight}));
  ui::setShape(bar, kPanelSolid.withAlpha(0.96f), 0, ui::Hits::Take);
  GameObject& rule = ui::node(bar, ui::centred("Linea", {0, -kTopBarHeight / 2 + 1}, {engine::kCanvasWidth, 2}));
  ui::setShape(rule, kSeparator, 0, ui::Hits::Pass);

  GameObject& coins =
      ui::node(bar, ui::centred("Monedas", {-engine::kCanvasWidth / 2 + kMargin + 98, 0}, {196, 64}));
  ui::setShape(coins, Color{0, 0, 0, 0.3f}, 32, ui::Hits::Pass);
  ui::icon(coins, ui::centred("Icono", {-66, 0}, {44, 44}), "coin", Color::white());
  engine::Text& amount = ui::label(coins, ui::centred("txtMonedas", {20, 0}, {124, 44}), "0",
                                   ui::TextStyle{kButtonFont, engine::FontStyle::Bold, kGold, TextAlign::Left});
  c.hub.txtMonedas = &amount;
  c.places.txtMonedas = &amount;

  engine::Text& name =
      ui::label(bar, ui::centred("txtNameUsuario", {0, 28}, {300, 30}), "",
                ui::TextStyle{kSmallFont, engine::FontStyle::Bold, kSecondary, TextAlign::Center});
  c.hub.txtNameUsuario = &name;
  engine::Text& title = ui::label(bar, ui::centred("txtTopTitle", {0, -14}, {320, 52}), "HOME",
                                  ui::TextStyle{kTitleFont, engine::FontStyle::Bold, kPrimary, TextAlign::Center});
  c.menu.txtTopTitle = &title;
  c.places.txtTopTitle = &title;

  // Sound on and off, with its icon showing the state.
  ui::ButtonView sound =
      ui::flatRoundButton(bar, ui::centred("btnSonido", {engine::kCanvasWidth / 2 - kMargin - 32, 0}, {64, 64}),
                          Color{0, 0, 0, 0.3f}, "sound", kPrimary);
  // The icon acts: it flips the sound and shows the new state.
  ui::onClick(sound.button, *sound.icon, [](engine::Image& icon) {
    engine::AudioQueue& audio = icon.world().audio();
    engine::storeSoundOn(audio, audio.muted);
    icon.sprite->name = audio.muted ? "mute" : "sound";
  });
  if (c.world.audio().muted) sound.icon->sprite->name = "mute";
}

void buildBottomMenu(Context& c) {
  GameObject& bar =
      ui::node(c.root, ui::centred(kBottomMenu, {0, kBottomMenuY}, {engine::kCanvasWidth, kBottomMenuHeight}));
  ui::setShape(bar, kPanelSolid.withAlpha(0.98f), 0, ui::Hits::Take);
  GameObject& rule =
      ui::node(bar, ui::centred("Linea", {0, kBottomMenuHeight / 2 - 1}, {engine::kCanvasWidth, 2}));
  ui::setShape(rule, kSeparator, 0, ui::Hits::Pass);
  c.places.menuBottom = &bar;
  c.menu.menuBottom = &bar;
  c.menu.menuSelectedColor = kGold;
  c.menu.menuUnselectedColor = kPanelSolid;

  struct Entry {
    const char* name;
    const char* icon;
    const char* text;
  };
  const std::array<Entry, 5> entries = {{
      {"btnHome", "home", "HOME"},
      {"btnRanking", "trophy", "RANKING"},
      {"btnPacks", "pack", "PACKS"},
      {"btnScores", "chart", "SCORES"},
      {"btnItems", "cards", "ITEMS"},
  }};
  std::array<GameObject*, 5> made{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const float x = -288 + 144 * static_cast<float>(i);
    GameObject& entry = ui::node(bar, ui::centred(entries[i].name, {x, 0}, {132, 112}));
    engine::Image& background = ui::setShape(entry, kPanelSolid, 24, ui::Hits::Take);
    ui::icon(entry, ui::centred("Icono", {0, 16}, {44, 44}), entries[i].icon, kPrimary);
    ui::label(entry, ui::centred("Texto", {0, -32}, {124, 28}), entries[i].text,
              ui::TextStyle{20, engine::FontStyle::Bold, kPrimary, TextAlign::Center});
    ui::dipButton(entry);  // every entry gives the dip and the click, whoever binds it
    c.menu.menuButtons.push_back(&background);
    made[i] = &entry;
  }
  ui::onClick(*made[0], c.menu, [](MenuManager& m) { m.ButtonHome(0); });
  ui::onClick(*made[1], c.menu, [](MenuManager& m) { m.panelRanking(0); });
  ui::onClick(*made[3], c.scores, [](ScoresAttributesManager& s) {
    s.TabScores(0);
    s.CargarScores();
    // The navigation sits beside the scores on the menu's root.
    if (auto* m = s.getComponent<MenuManager>()) m->ButtonScores(0);
  });
  // The pack opener binds its own two entries.
  for (GameObject* entry : made) {
    // "Not interactive" here means selected or mid-transition, never greyed.
    engine::Button* button = entry->getComponent<engine::Button>();
    button->disabledColor = Color::white();
  }
  c.hub.btnRanking = made[1];
  c.places.bottomPacks = made[2];
  c.places.bottomItems = made[4];
}

}  // namespace game::menubuild
