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
#include "game/ui/Back.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

void buildTopBar(Context& c) {
  GameObject& bar = ui::node(c.root, bars::kTopBar);
  ui::setShape(bar, bars::kTopBarFace, 0, ui::Hits::Take);
  ui::separator(bar, bars::kTopRule);

  GameObject& coins = ui::node(bar, bars::kCoins);
  ui::setShape(coins, kShadeChip, bars::kCoins.size.y / 2, ui::Hits::Pass);
  ui::icon(coins, bars::kCoinIcon, "coin");
  engine::Text& amount = ui::label(coins, bars::kCoinAmount, "0", bars::kCoinsText);
  c.hub.txtMonedas = &amount;
  c.places.txtMonedas = &amount;

  engine::Text& name = ui::label(bar, bars::kUserName, "", bars::kUserText);
  c.hub.txtNameUsuario = &name;
  engine::Text& title = ui::label(bar, bars::kTitle, tr("HOME"), bars::kTitleText);
  c.menu.txtTopTitle = &title;
  c.places.txtTopTitle = &title;

  // Sound on and off, with its icon showing the state.
  ui::ButtonView sound = ui::flatRoundButton(bar, bars::kSound, kShadeChip, "sound");
  // The icon acts: it flips the sound and shows the new state.
  ui::onClick(sound.button, *sound.icon, [](engine::Image& icon) {
    engine::AudioQueue& audio = icon.world().audio();
    engine::storeSoundOn(audio, audio.muted);
    icon.sprite->name = audio.muted ? "mute" : "sound";
  });
  if (c.world.audio().muted) sound.icon->sprite->name = "mute";
  c.topBar = &bar;
  c.soundIcon = sound.icon.get();
}

void buildBottomMenu(Context& c) {
  GameObject& bar = ui::node(c.root, bars::kBottomMenu);
  ui::setShape(bar, bars::kBottomMenuFace, 0, ui::Hits::Take);
  ui::separator(bar, bars::kBottomRule);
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
      {"btnHome", "home", tr("HOME")},
      {"btnRanking", "trophy", tr("RANKING")},
      {"btnPacks", "pack", tr("PACKS")},
      {"btnScores", "chart", tr("SCORES")},
      {"btnItems", "cards", tr("ITEMS")},
  }};
  std::array<GameObject*, 5> made{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ui::Box box =
        bars::kEntry.named(entries[i].name)
            .movedTo({bars::kEntry.at.x + bars::kEntryStep * static_cast<float>(i), bars::kEntry.at.y});
    GameObject& entry = ui::node(bar, box);
    engine::Image& background = ui::setShape(entry, kPanelSolid, ui::metric::kTileRadius, ui::Hits::Take);
    ui::icon(entry, bars::kEntryIcon, entries[i].icon, kPrimary);
    ui::label(entry, bars::kEntryText, entries[i].text, bars::kEntryLabel);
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
    button->disabledColor = ui::colour::kWhite;
  }
  c.hub.btnRanking = made[1];
  // RANKING hides while the board cannot be reached: the others close up.
  auto& row = bar.addComponent<ui::ClosingRow>();
  for (GameObject* entry : made) row.entries.emplace_back(entry);
  row.centreX = bars::kEntry.at.x + bars::kEntryStep * static_cast<float>(made.size() - 1) / 2;
  row.step = bars::kEntryStep;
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
