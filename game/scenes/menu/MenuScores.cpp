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
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using namespace menulayout;

namespace {

// A progress figure: an icon, the number and its caption.
engine::Text& figure(GameObject& parent, std::string_view name, engine::Vec2 at, std::string_view iconName,
                     const std::string& caption, const std::string& start, const ui::TextStyle& number) {
  using namespace scores;
  // The shared template box is copied with its own name and place, so the figures differ only in
  // those and in their contents. What comes back is the number's label, not the box: the caller
  // keeps it to rewrite the figure later, while the icon and caption stay as built.
  GameObject& box = ui::node(parent, kFigure.named(name).movedTo(at));
  ui::setShape(box, kVeilRow, ui::metric::kTileRadius, ui::Hits::Pass);
  GameObject& disc = ui::node(box, kFigureBadge);
  // A corner radius of half the width turns the square badge into a disc; a badge that is not
  // square would come out as a pill.
  ui::setShape(disc, kBadgeFace, kFigureBadge.size.x / 2, ui::Hits::Pass);
  ui::icon(disc, kFigureIcon, iconName, kGold);
  engine::Text& value = ui::label(box, kFigureValue, start, number);
  ui::label(box, kFigureCaption, caption, kCaptionText);
  return value;
}

// An attribute panel: its circle with the number (first image after its own,
// first label), a title, a line of text and the slider toward the goal.
GameObject& attributePanel(GameObject& parent, std::string_view name, engine::Vec2 at, const std::string& title,
                           const std::string& line) {
  using namespace scores;
  GameObject& box = ui::node(parent, kAttribute.named(name).movedTo(at));
  ui::setShape(box, kVeilRow, ui::metric::kTileRadius, ui::Hits::Pass);
  // The circle's children are looked up by their order, so the centre has to stay its first child
  // image and the number its first label. Anything new inside the circle goes after them.
  GameObject& circle = ui::node(box, kCircle);
  ui::setShape(circle, kNegative, kCircle.size.x / 2, ui::Hits::Pass);
  ui::shape(circle, kCircleCentre, kPanelSolid, kCircleCentre.size.x / 2);
  ui::label(circle, kCircleNumber, "0", kCircleText);
  ui::label(box, kAttributeTitle, title, kAttributeTitleText);
  ui::label(box, kAttributeLine, line, kAttributeLineText);
  // The slider's top is the manager's own goal constant, so bar and goal cannot drift apart when
  // that constant changes.
  ui::slider(box, kAttributeProgress, ScoresAttributesManager::kMetaPanel, kTrack, kNegative);
  return box;
}

}  // namespace

// Builds the panel under the given parent and stores each part the scores manager reads in its
// fields. The menu scene asserts that those fields are filled once all builders have run, so a
// part dropped here stops a debug build at start.
void buildScores(Context& c, GameObject& panels) {
  using namespace scores;
  ScoresAttributesManager& s = c.scores;
  // The screen starts at the navigation's own hidden x instead of being switched off, so it stays
  // active while out of view.
  GameObject& screen = ui::node(panels, kFullPanel.named(kScores).movedTo({MenuManager::kScoresHiddenX, 0}));
  c.menu.pScores = &screen;
  GameObject& face = ui::rimPanel(screen, kTable);

  // Tabs.
  s.tabSelected = kTabShown;
  // Both tab colours are set before the pills, which take their first face from them: progress
  // opens as the selected tab, attributes as the unselected one.
  s.tabUnselected = kTabHidden;
  ui::ButtonView progressTab = ui::flatPill(face, kProgressTab, tr("PROGRESS"), s.tabSelected, kPrimary, "chart");
  // The number is the page: 0 for progress, 1 for attributes.
  ui::onClick(progressTab.button, s, [](ScoresAttributesManager& m) { m.TabScores(0); });
  ui::ButtonView attributesTab =
      ui::flatPill(face, kAttributesTab, tr("ATTRIBUTES"), s.tabUnselected, kPrimary, "star");
  ui::onClick(attributesTab.button, s, [](ScoresAttributesManager& m) { m.TabScores(1); });
  s.btnTabProgress = progressTab.background;
  s.btnTabAttributes = attributesTab.background;

  // Progress tab.
  GameObject& progress = ui::node(face, kPage.named("pProgress"));
  s.pProgress = &progress;
  s.txtGuessedPlayers = &figure(progress, "Aciertos", kGuessed, "check", tr("PLAYERS GUESSED"), "0", kFigureText);
  s.txtWrongPlayers = &figure(progress, "Fallos", kLost, "cross", tr("GAMES LOST"), "0", kFigureText);
  s.txtHighScoreProgress = &figure(progress, "Record", kBest, "trophy", tr("BEST SCORE"), "0", kFigureText);
  s.txtHigherLower =
      &figure(progress, "RecordHL", kHigherLowerBest, "up", tr("HIGHER OR LOWER BEST"), "0", kFigureText);
  s.txtOpenPacksProgress = &figure(progress, "Sobres", kPacks, "pack", tr("PACKS OPENED"), "0", kFigureText);
  // This figure holds a name, not a count, so it starts as a dash and uses the name style.
  s.txtMostGuessedPlayer =
      &figure(progress, "MasAcertado", kMostGuessed, "star", tr("MOST GUESSED PLAYER"), "-", kFigureNameText);
  ui::label(progress, kNote, tr("Play the guess game to fill your figures"), kNoteText);

  // Attributes tab.
  GameObject& attributes = ui::node(face, kPage.named("pAttributes"));
  // Both pages use the same box and lie over each other, so just one may be active at a time.
  s.pAttributes = &attributes;
  // Unlike the figures, the whole panel is stored here, since its circle, number and slider all
  // change with the score.
  s.pPace = &attributePanel(attributes, "pPace", kPace, tr("PACE"), tr("Guessed within 5 s"));
  s.pShooting = &attributePanel(attributes, "pShooting", kShooting, tr("SHOOTING"), tr("Shooting 80+"));
  s.pPassing = &attributePanel(attributes, "pPassing", kPassing, tr("PASSING"), tr("Passing 80+"));
  s.pDribbling = &attributePanel(attributes, "pDribbling", kDribbling, tr("DRIBBLING"), tr("Dribbling 80+"));
  s.pDefense = &attributePanel(attributes, "pDefense", kDefense, tr("DEFENCE"), tr("Defending 80+"));
  s.pPhysical = &attributePanel(attributes, "pPhysical", kPhysical, tr("PHYSICAL"), tr("Physical 80+"));
  // The order is a contract: a caption's index here is the index of its value in txtContadores, so
  // moving one without the other puts a number beside the wrong caption.
  const std::array<const char*, 6> names = {
      tr("FASTEST GUESS"),         tr("RIGHT ANSWERS COUNTED"),        tr("SPECIAL CARDS GUESSED"),
      tr("GUESSED WITHOUT HINTS"), tr("RIGHT IN THE FIRST 5 MINUTES"), tr("POINTS EARNED")};
  GameObject& table = ui::node(attributes, kCounters);
  ui::setShape(table, kVeilTable, kCountersRadius, ui::Hits::Pass);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Object names count from 1 while the array counts from 0: index 0 is "Contador1", index 5 is
    // "Contador6".
    const std::string name = "Contador" + std::to_string(i + 1);
    GameObject& row = ui::node(table, ui::listed(kCounter, name, static_cast<int>(i), 1, {0, kCounterStep}));
    ui::label(row, kCounterName, names[i], kCounterNameText);
    // The fastest guess, at index 0, has no time before the first guess, and a 0 would read as a
    // perfect one; it starts as a dash, the counts at 0.
    s.txtContadores[i] = &ui::label(row, kCounterValue, i == 0 ? "-" : "0", kCounterValueText);
  }
  s.green = kPositive;
  s.yellow = kYellow;
  s.red = ui::colour::kWrongText;  // also the number's colour, on the circle's dark centre
  // Hidden last, leaving the progress page showing, in step with the tab built as selected.
  attributes.setActive(false);
}

}  // namespace game::menubuild
