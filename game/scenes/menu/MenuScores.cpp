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
#include "game/scenes/menu/MenuWidgets.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

namespace {

// A progress figure: an icon, the number and its caption.
engine::Text& figure(GameObject& parent, const std::string& name, Vec2 at, const std::string& iconName,
                     const std::string& caption, const std::string& start, float numberFont) {
  GameObject& box = node(parent, name, {312, 196}, at);
  fill(box, Color{1, 1, 1, 0.06f}, 24);
  GameObject& disc = node(box, "Insignia", {56, 56}, {-112, 58});
  fill(disc, kGold.withAlpha(0.16f), 28);
  icon(disc, "Icono", iconName, 32, {}, kGold);
  engine::Text& number = label(box, "Valor", start, {272, 64}, {0, -6}, numberFont, kPrimary, TextAlign::Left);
  label(box, "Texto", caption, {272, 28}, {0, -66}, kSmallFont, kSecondary, TextAlign::Left,
        engine::FontStyle::Body);
  return number;
}

// An attribute panel: its circle with the number (first image after its own,
// first label), a title, a line of text and the slider toward the goal.
GameObject& attributePanel(GameObject& parent, const std::string& name, Vec2 at, const std::string& title,
                           const std::string& line) {
  GameObject& box = node(parent, name, {312, 150}, at);
  fill(box, Color{1, 1, 1, 0.06f}, 24);
  GameObject& circle = node(box, "Circulo", {88, 88}, {-98, 10});
  fill(circle, kNegative, 44);
  GameObject& inner = node(circle, "Centro", {72, 72});
  fill(inner, kPanelSolid, 36);
  label(circle, "Numero", "0", {64, 40}, {}, 32, kNegative);
  label(box, "Titulo", title, {180, 34}, {54, 36}, 28, kPrimary, TextAlign::Left);
  label(box, "Texto", line, {180, 26}, {54, 2}, 18, kSecondary, TextAlign::Left, engine::FontStyle::Body);
  slider(box, "Progreso", {180, 12}, {54, -34}, ScoresAttributesManager::kMetaPanel, Color{1, 1, 1, 0.12f},
         kNegative);
  return box;
}

}  // namespace

void buildScores(Context& c, GameObject& panels) {
  ScoresAttributesManager& s = c.scores;
  const float panelHeight = kContentHeight - 16;
  GameObject& scores =
      node(panels, kScores, {engine::kCanvasWidth, kContentHeight}, {MenuManager::kScoresHiddenX, 0});
  c.menu.pScores = &scores;
  GameObject& face = card(scores, "Tabla", {kContentWidth, panelHeight}, {});
  const float top = panelHeight / 2;

  // Tabs.
  s.tabSelected = kGuessAccent;
  s.tabUnselected = Color{1, 1, 1, 0.08f};
  engine::Handle<ScoresAttributesManager> h(&s);
  GameObject& progressTab =
      pill(face, "btnTabProgreso", {300, 76}, {-158, top - 62}, s.tabSelected, "PROGRESS", kPrimary, "chart");
  makeButton(progressTab, c.hub, [h] {
    if (h) h->TabScores(0);
  });
  GameObject& attributesTab =
      pill(face, "btnTabAtributos", {300, 76}, {158, top - 62}, s.tabUnselected, "ATTRIBUTES", kPrimary, "star");
  makeButton(attributesTab, c.hub, [h] {
    if (h) h->TabScores(1);
  });
  s.btnTabProgress = progressTab.getComponent<engine::Image>();
  s.btnTabAttributes = attributesTab.getComponent<engine::Image>();

  // Progress tab.
  GameObject& progress = node(face, "pProgress", {kContentWidth, panelHeight - 130}, {0, -58});
  s.pProgress = &progress;
  const float col = 164;
  s.txtGuessedPlayers = &figure(progress, "Aciertos", {-col, 250}, "check", "PLAYERS GUESSED", "0", 54);
  s.txtWrongPlayers = &figure(progress, "Fallos", {col, 250}, "cross", "GAMES LOST", "0", 54);
  s.txtHighScoreProgress = &figure(progress, "Record", {-col, 38}, "trophy", "BEST SCORE", "0", 54);
  s.txtHigherLower = &figure(progress, "RecordHL", {col, 38}, "up", "HIGHER OR LOWER BEST", "0", 54);
  s.txtOpenPacksProgress = &figure(progress, "Sobres", {-col, -174}, "pack", "PACKS OPENED", "0", 54);
  s.txtMostGuessedPlayer = &figure(progress, "MasAcertado", {col, -174}, "star", "MOST GUESSED PLAYER", "-", 30);
  label(progress, "Nota", "Play the guess game to fill your figures", {kContentWidth - 48, 28}, {0, -330},
        kSmallFont, kSecondary, TextAlign::Center, engine::FontStyle::Body);

  // Attributes tab.
  GameObject& attributes = node(face, "pAttributes", {kContentWidth, panelHeight - 130}, {0, -58});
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
  GameObject& table = node(attributes, "Contadores", {kContentWidth - 48, 300}, {0, -225});
  fill(table, Color{1, 1, 1, 0.04f}, 20);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const float y = 125 - 50 * static_cast<float>(i);
    GameObject& row = node(table, "Contador" + std::to_string(i + 1), {kContentWidth - 80, 46}, {0, y});
    label(row, "Nombre", names[i], {440, 40}, {-88, 0}, 24, kSecondary, TextAlign::Left, engine::FontStyle::Body);
    s.txtContadores[i] =
        &label(row, "Valor", i == 0 ? "-" : "0", {160, 40}, {216, 0}, 28, kGold, TextAlign::Right);
  }
  s.green = kPositive;
  s.yellow = kYellow;
  s.red = kNegative;
  attributes.setActive(false);
}

}  // namespace game::menubuild
