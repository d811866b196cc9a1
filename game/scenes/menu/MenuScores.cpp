// The scores panel: the two tabs, the six progress figures, the six attribute
// panels and the table of the other counters.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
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

namespace {

// A progress figure: an icon, the number and its caption.
engine::Text& figure(GameObject& parent, const std::string& name, Vec2 at, const std::string& iconName,
                     const std::string& caption, const std::string& start, float numberFont) {
  GameObject& box = ui::node(parent, ui::centred(name, at, {312, 196}));
  ui::setShape(box, Color{1, 1, 1, 0.06f}, 24, ui::Hits::Pass);
  GameObject& disc = ui::node(box, ui::centred("Insignia", {-112, 58}, {56, 56}));
  ui::setShape(disc, kGold.withAlpha(0.16f), 28, ui::Hits::Pass);
  ui::icon(disc, ui::centred("Icono", {}, {32, 32}), iconName, kGold);
  engine::Text& number = ui::label(box, ui::centred("Valor", {0, -6}, {272, 64}), start,
                                   ui::text::kBodyBold.sized(numberFont).in(kPrimary).aligned(TextAlign::Left));
  ui::label(box, ui::centred("Texto", {0, -66}, {272, 28}), caption,
            ui::text::kSmallBody.in(kSecondary).aligned(TextAlign::Left));
  return number;
}

// An attribute panel: its circle with the number (first image after its own,
// first label), a title, a line of text and the slider toward the goal.
GameObject& attributePanel(GameObject& parent, const std::string& name, Vec2 at, const std::string& title,
                           const std::string& line) {
  GameObject& box = ui::node(parent, ui::centred(name, at, {312, 150}));
  ui::setShape(box, Color{1, 1, 1, 0.06f}, 24, ui::Hits::Pass);
  GameObject& circle = ui::node(box, ui::centred("Circulo", {-98, 10}, {88, 88}));
  ui::setShape(circle, kNegative, 44, ui::Hits::Pass);
  GameObject& inner = ui::node(circle, ui::centred("Centro", {}, {72, 72}));
  ui::setShape(inner, kPanelSolid, 36, ui::Hits::Pass);
  ui::label(circle, ui::centred("Numero", {}, {64, 40}), "0", ui::text::kBodyBold.sized(32).in(kNegative));
  ui::label(box, ui::centred("Titulo", {54, 36}, {180, 34}), title,
            ui::text::kBodyBold.sized(28).in(kPrimary).aligned(TextAlign::Left));
  ui::label(box, ui::centred("Texto", {54, 2}, {180, 26}), line,
            ui::text::kBody.sized(18).in(kSecondary).aligned(TextAlign::Left));
  ui::slider(box, ui::centred("Progreso", {54, -34}, {180, 12}), ScoresAttributesManager::kMetaPanel,
             Color{1, 1, 1, 0.12f}, kNegative);
  return box;
}

}  // namespace

void buildScores(Context& c, GameObject& panels) {
  ScoresAttributesManager& s = c.scores;
  const float panelHeight = kContentHeight - 16;
  GameObject& scores = ui::node(panels, ui::centred(kScores, {MenuManager::kScoresHiddenX, 0},
                                                    {engine::kCanvasWidth, kContentHeight}));
  c.menu.pScores = &scores;
  GameObject& face = ui::rimPanel(scores, ui::centred("Tabla", {}, {kContentWidth, panelHeight}));
  const float top = panelHeight / 2;

  // Tabs.
  s.tabSelected = kGuessAccent;
  s.tabUnselected = Color{1, 1, 1, 0.08f};
  ui::ButtonView progressTab = ui::flatPill(face, ui::centred("btnTabProgreso", {-158, top - 62}, {300, 76}),
                                            "PROGRESS", s.tabSelected, kPrimary, "chart");
  ui::onClick(progressTab.button, s, [](ScoresAttributesManager& m) { m.TabScores(0); });
  ui::ButtonView attributesTab = ui::flatPill(face, ui::centred("btnTabAtributos", {158, top - 62}, {300, 76}),
                                              "ATTRIBUTES", s.tabUnselected, kPrimary, "star");
  ui::onClick(attributesTab.button, s, [](ScoresAttributesManager& m) { m.TabScores(1); });
  s.btnTabProgress = progressTab.background;
  s.btnTabAttributes = attributesTab.background;

  // Progress tab.
  GameObject& progress = ui::node(face, ui::centred("pProgress", {0, -58}, {kContentWidth, panelHeight - 130}));
  s.pProgress = &progress;
  const float col = 164;
  s.txtGuessedPlayers = &figure(progress, "Aciertos", {-col, 250}, "check", "PLAYERS GUESSED", "0", 54);
  s.txtWrongPlayers = &figure(progress, "Fallos", {col, 250}, "cross", "GAMES LOST", "0", 54);
  s.txtHighScoreProgress = &figure(progress, "Record", {-col, 38}, "trophy", "BEST SCORE", "0", 54);
  s.txtHigherLower = &figure(progress, "RecordHL", {col, 38}, "up", "HIGHER OR LOWER BEST", "0", 54);
  s.txtOpenPacksProgress = &figure(progress, "Sobres", {-col, -174}, "pack", "PACKS OPENED", "0", 54);
  s.txtMostGuessedPlayer = &figure(progress, "MasAcertado", {col, -174}, "star", "MOST GUESSED PLAYER", "-", 30);
  ui::label(progress, ui::centred("Nota", {0, -330}, {kContentWidth - 48, 28}),
            "Play the guess game to fill your figures", ui::text::kSmallBody.in(kSecondary));

  // Attributes tab.
  GameObject& attributes =
      ui::node(face, ui::centred("pAttributes", {0, -58}, {kContentWidth, panelHeight - 130}));
  s.pAttributes = &attributes;
  s.pPace = &attributePanel(attributes, "pPace", {-col, 350}, "PACE", "Guessed within 5 s");
  s.pShooting = &attributePanel(attributes, "pShooting", {col, 350}, "SHOOTING", "Shooting 80+");
  s.pPassing = &attributePanel(attributes, "pPassing", {-col, 190}, "PASSING", "Passing 80+");
  s.pDribbling = &attributePanel(attributes, "pDribbling", {col, 190}, "DRIBBLING", "Dribbling 80+");
  s.pDefense = &attributePanel(attributes, "pDefense", {-col, 30}, "DEFENCE", "Defending 80+");
  s.pPhysical = &attributePanel(attributes, "pPhysical", {col, 30}, "PHYSICAL", "Physical 80+");
  const std::array<const char*, 6> names = {
      "FASTEST GUESS",         "RIGHT ANSWERS COUNTED",        "SPECIAL CARDS GUESSED",
      "GUESSED WITHOUT HINTS", "RIGHT IN THE FIRST 5 MINUTES", "POINTS EARNED"};
  GameObject& table = ui::node(attributes, ui::centred("Contadores", {0, -225}, {kContentWidth - 48, 300}));
  ui::setShape(table, Color{1, 1, 1, 0.04f}, 20, ui::Hits::Pass);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const float y = 125 - 50 * static_cast<float>(i);
    GameObject& row =
        ui::node(table, ui::centred("Contador" + std::to_string(i + 1), {0, y}, {kContentWidth - 80, 46}));
    ui::label(row, ui::centred("Nombre", {-88, 0}, {440, 40}), names[i],
              ui::text::kBody.sized(24).in(kSecondary).aligned(TextAlign::Left));
    s.txtContadores[i] = &ui::label(row, ui::centred("Valor", {216, 0}, {160, 40}), i == 0 ? "-" : "0",
                                    ui::text::kBodyBold.sized(28).in(kGold).aligned(TextAlign::Right));
  }
  s.green = kPositive;
  s.yellow = kYellow;
  s.red = kNegative;
  attributes.setActive(false);
}

}  // namespace game::menubuild
