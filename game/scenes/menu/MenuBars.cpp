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
#include "game/scenes/menu/MenuWidgets.h"
#include "game/ui/Back.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

void buildTopBar(Context& c) {
  GameObject& bar = node(c.root, kTopBar, {engine::kCanvasWidth, kTopBarHeight}, {0, kTopBarY});
  fill(bar, kPanelSolid.withAlpha(0.96f), 0, true);
  GameObject& rule = node(bar, "Linea", {engine::kCanvasWidth, 2}, {0, -kTopBarHeight / 2 + 1});
  fill(rule, kSeparator);

  GameObject& coins = node(bar, "Monedas", {196, 64}, {-engine::kCanvasWidth / 2 + kMargin + 98, 0});
  fill(coins, Color{0, 0, 0, 0.3f}, 32);
  icon(coins, "Icono", "coin", 44, {-66, 0}, Color::white());
  engine::Text& amount = label(coins, "txtMonedas", "0", {124, 44}, {20, 0}, kButtonFont, kGold, TextAlign::Left);
  c.hub.txtMonedas = &amount;
  c.places.txtMonedas = &amount;

  engine::Text& name = label(bar, "txtNameUsuario", "", {300, 30}, {0, 28}, kSmallFont, kSecondary);
  c.hub.txtNameUsuario = &name;
  engine::Text& title = label(bar, "txtTopTitle", "HOME", {320, 52}, {0, -14}, kTitleFont, kPrimary);
  c.menu.txtTopTitle = &title;
  c.places.txtTopTitle = &title;

  // Sound on and off, with its icon showing the state.
  GameObject& sound = roundButton(bar, "btnSonido", 64, {engine::kCanvasWidth / 2 - kMargin - 32, 0},
                                  Color{0, 0, 0, 0.3f}, "sound", kPrimary);
  engine::Handle<engine::Image> soundIcon(sound.find("Icono")->getComponent<engine::Image>());
  engine::World* world = &c.world;
  makeButton(sound, c.hub, [world, soundIcon] {
    engine::storeSoundOn(world->audio(), world->audio().muted);
    if (soundIcon) soundIcon->sprite->name = world->audio().muted ? "mute" : "sound";
  });
  if (c.world.audio().muted) sound.find("Icono")->getComponent<engine::Image>()->sprite->name = "mute";
}

void buildBottomMenu(Context& c) {
  GameObject& bar = node(c.root, kBottomMenu, {engine::kCanvasWidth, kBottomMenuHeight}, {0, kBottomMenuY});
  fill(bar, kPanelSolid.withAlpha(0.98f), 0, true);
  GameObject& rule = node(bar, "Linea", {engine::kCanvasWidth, 2}, {0, kBottomMenuHeight / 2 - 1});
  fill(rule, kSeparator);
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
    GameObject& entry = node(bar, entries[i].name, {132, 112}, {x, 0});
    engine::Image& background = fill(entry, kPanelSolid, 24, true);
    icon(entry, "Icono", entries[i].icon, 44, {0, 16}, kPrimary).getComponent<engine::Image>()->raycastTarget =
        false;
    label(entry, "Texto", entries[i].text, {124, 28}, {0, -32}, 20, kPrimary);
    c.menu.menuButtons.push_back(&background);
    made[i] = &entry;
  }
  PersistentManager& hub = c.hub;
  MenuManager* menu = &c.menu;
  engine::Handle<MenuManager> m(menu);
  engine::Handle<ScoresAttributesManager> s(&c.scores);
  makeButton(*made[0], hub, [m] {
    if (m) m->ButtonHome(0);
  });
  makeButton(*made[1], hub, [m] {
    if (m) m->panelRanking(0);
  });
  makeButton(*made[3], hub, [m, s] {
    if (!m) return;
    if (s) {
      s->TabScores(0);
      s->CargarScores();
    }
    m->ButtonScores(0);
  });
  // The pack opener binds its own two entries.
  for (std::size_t i : {std::size_t{2}, std::size_t{4}}) made[i]->addComponent<engine::Button>();
  for (GameObject* entry : made) {
    // "Not interactive" here means selected or mid-transition, never greyed.
    engine::Button* button = entry->getComponent<engine::Button>();
    button->disabledColor = Color::white();
  }
  hub.btnRanking = made[1];
  // Back from a full-screen panel goes home as the home entry does (locked
  // during a move, so back waits for it to end).
  for (const char* name : {kRanking, kScores}) {
    if (GameObject* panel = c.places.panels->find(name)) ui::closeOnBack(*panel, *made[0]);
  }
  c.places.bottomHome = made[0];
  c.places.bottomPacks = made[2];
  c.places.bottomItems = made[4];
}

}  // namespace game::menubuild
