// Builds the daily panel over the menu and wires the home's DAILY entry to it.
#include "game/scenes/daily/DailyPanelScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPanel.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/scenes/daily/DailyLayout.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/ui/Back.h"
#include "game/ui/Kit.h"

namespace game {

using engine::GameObject;
using namespace dailylayout;

namespace {

struct GameRow {
  const char* title;
  engine::Color accent;
  daily::Mode mode;
};

constexpr GameRow kGames[daily::kModes] = {
    {"GUESS THE PLAYER", colours::kGuessAccent, daily::Mode::Guess},
    {"HIGHER OR LOWER", colours::kHigherLowerAccent, daily::Mode::HigherLower},
    {"LEAGUE QUIZ", colours::kQuizAccent, daily::Mode::Quiz},
};

void buildRow(GameObject& face, DailyPanel& panel, std::size_t i) {
  const GameRow& game = kGames[i];
  GameObject& row =
      ui::node(face, kRow.named(kRowNames[i]).movedTo({kRow.at.x, kRow.at.y - kRowStep * static_cast<float>(i)}));
  ui::setShape(row, kRowFace, ui::metric::kTileRadius, ui::Hits::Pass);
  ui::setShape(ui::node(row, kRowStripe), game.accent, kRowStripe.size.x / 2, ui::Hits::Pass);
  ui::label(row, kRowName, game.title, kRowNameText);
  DailyRowView& view = panel.view.rows[i];
  view.txtEstado = &ui::label(row, kRowState, "TO PLAY", kRowStateText);
  const daily::Mode mode = game.mode;
  ui::ButtonView share = ui::flatPill(row, kShare, "SHARE", kShareFace, colours::kPrimaryText);
  ui::onClick(share.button, panel, [mode](DailyPanel& p) { p.Compartir(mode); });
  view.btnCompartir = share.root;
  ui::ButtonView play = ui::flatPill(row, kPlay, "PLAY", game.accent, colours::kPrimaryText);
  ui::onClick(play.button, panel, [mode](DailyPanel& p) { p.Jugar(mode); });
  view.btnJugar = play.button;
  view.txtJugar = play.label;
}

engine::Text& figure(GameObject& face, std::size_t i, const char* caption) {
  GameObject& box = ui::node(
      face,
      kFigure.named(kFigureNames[i]).movedTo({kFigure.at.x + kFigureStep * static_cast<float>(i), kFigure.at.y}));
  ui::setShape(box, kRowFace, ui::metric::kTileRadius, ui::Hits::Pass);
  engine::Text& value = ui::label(box, kFigureValue, "0", kFigureValueText);
  ui::label(box, kFigureLabel, caption, kFigureLabelText);
  return value;
}

void buildPanel(const MenuPlaces& p) {
  GameObject& layer = ui::node(*p.root, ui::Box{kPanel, ui::Anchor::Stretch, {}, {}});
  ui::setShape(layer, kDim, 0, ui::Hits::Take);
  GameObject& face = ui::rimPanel(layer, kCard);
  face.getComponent<engine::Image>()->color = colours::kPanelSolid;  // opaque: nothing shows through
  DailyPanel& panel = p.root->addComponent<DailyPanel>();            // lives while the panel is hidden
  panel.view.panel = &layer;
  panel.view.tarjeta = &face;
  panel.hub = p.hub;
  panel.data = p.data;
  panel.quiz = p.quiz;

  ui::icon(face, kIcon, "clock", colours::kGold);
  ui::label(face, kTitle, "DAILY", kTitleText);
  ui::ButtonView close = ui::flatRoundButton(face, kClose, kCloseFace, "cross");
  ui::onClick(close.button, panel, [](DailyPanel& d) { d.Cerrar(); });
  panel.view.txtFecha = &ui::label(face, kDate, "", kDateText);
  ui::separator(face, kRule);
  for (std::size_t i = 0; i < daily::kModes; ++i) buildRow(face, panel, i);
  panel.view.txtPractica = &ui::label(face, kPractice, "", kNoteText);
  panel.view.txtCopiado = &ui::label(face, kCopied, "", kCopiedText);
  panel.view.txtImagen = &ui::label(face, kPicture, "", kNoteText);
  ui::separator(face, kRuleStreak);
  panel.view.txtRacha = &figure(face, 0, "STREAK");
  panel.view.txtMejor = &figure(face, 1, "BEST STREAK");
  panel.view.txtCongelaciones = &figure(face, 2, "FREEZES");
  panel.view.txtRegla = &ui::label(face, kFreezeRule, "", kNoteText);
  layer.setActive(false);
  ui::closeOnBack(layer, *close.root);

  if (p.btnDaily) ui::onClick(*p.btnDaily, panel, [](DailyPanel& d) { d.Abrir(); });
}

}  // namespace

void registerDailyPanel() { addMenuFiller("daily", buildPanel); }

}  // namespace game
