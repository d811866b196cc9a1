// Builds the daily panel over the menu and wires the home's DAILY entry to it.
#include "game/scenes/daily/DailyPanelScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPanel.h"
#include "game/daily/StatsPanel.h"
#include "game/data/DataManager.h"
#include "game/data/PersistentManager.h"
#include "game/scenes/daily/DailyLayout.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/ui/Back.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game {

using engine::GameObject;
using namespace dailylayout;

namespace {

// Builds two hidden layers under the menu's root, the daily panel and the statistics, and connects
// their buttons to the DailyPanel and StatsPanel components. registerDailyPanel hands buildPanel
// to the menu; buildPanel makes the card, fills its rows and figures through buildRow and figure,
// and then calls buildStats. The builders place the parts and store in each component's view those
// it needs later, such as the texts for dates, states and counts, which start empty or with a
// first value.
struct GameRow {
  const char* title;
  engine::Color accent;
  engine::Color playFace, playText;  // PLAY's face and caption, which read on it
  daily::Mode mode;
};

// Titles are only marked for translation here; buildRow looks them up with tr, as a constant table
// can't hold a text chosen at run time. The order must match kRowNames, since buildRow uses one
// index for both.
constexpr GameRow kGames[daily::kModes] = {
    {N_("GUESS THE PLAYER"), colours::kGuessAccent, kGuessPlayFace, kLightCaption, daily::Mode::Guess},
    {N_("HIGHER OR LOWER"), colours::kHigherLowerAccent, colours::kHigherLowerAccent, kDarkCaption,
     daily::Mode::HigherLower},
    {N_("LEAGUE QUIZ"), colours::kQuizAccent, colours::kQuizAccent, kLightCaption, daily::Mode::Quiz},
};

// Builds the row of game i and records its changing parts in panel.view.rows[i], so i must be
// below daily::kModes.
void buildRow(GameObject& face, DailyPanel& panel, std::size_t i) {
  const GameRow& game = kGames[i];
  // Each row is kRowStep under the last: from -160, the three stand at -160, -308 and -456. They
  // are 132 high, which leaves a gap of 16.
  GameObject& row =
      ui::node(face, kRow.named(kRowNames[i]).movedTo({kRow.at.x, kRow.at.y - kRowStep * static_cast<float>(i)}));
  ui::setShape(row, kRowFace, ui::metric::kTileRadius, ui::Hits::Pass);
  // A radius of half the stripe's width (12 / 2 = 6) rounds its ends fully.
  ui::setShape(ui::node(row, kRowStripe), game.accent, kRowStripe.size.x / 2, ui::Hits::Pass);
  ui::label(row, kRowName, tr(game.title), kRowNameText);
  DailyRowView& view = panel.view.rows[i];
  view.txtEstado = &ui::label(row, kRowState, tr("TO PLAY"), kRowStateText);
  // Both handlers below capture this by value, because they run long after the function has
  // returned.
  const daily::Mode mode = game.mode;
  ui::ButtonView share = ui::flatPill(row, kShare, tr("SHARE"), kShareFace, colours::kPrimaryText);
  ui::onClick(share.button, panel, [mode](DailyPanel& p) { p.Compartir(mode); });
  view.btnCompartir = share.root;
  ui::ButtonView play = ui::flatPill(row, kPlay, tr("PLAY"), game.playFace, game.playText);
  ui::onClick(play.button, panel, [mode](DailyPanel& p) { p.Jugar(mode); });
  view.btnJugar = play.button;
  view.txtJugar = play.label;
}

// Makes one tile of the streak section and returns only its value text, for the caller to keep in
// the view; the caption is not written again here. It starts at 0.
engine::Text& figure(GameObject& face, std::size_t i, const char* caption) {
  // Only x changes with i: from -200 in steps of 200, the tiles are at -200, 0 and 200, centred on
  // the card.
  GameObject& box = ui::node(
      face,
      kFigure.named(kFigureNames[i]).movedTo({kFigure.at.x + kFigureStep * static_cast<float>(i), kFigure.at.y}));
  ui::setShape(box, kRowFace, ui::metric::kTileRadius, ui::Hits::Pass);
  engine::Text& value = ui::label(box, kFigureValue, "0", kFigureValueText);
  ui::label(box, kFigureLabel, caption, kFigureLabelText);
  return value;
}

// Builds the statistics layer, inactive, and returns its component so that buildPanel can wire the
// button that opens it.
StatsPanel& buildStats(GameObject& root) {
  using namespace stats;
  // kPanel, kCard, kFigure and kFigureNames exist in both dailylayout and stats, and both
  // namespaces are open here, so these names must be qualified to compile.
  GameObject& layer = ui::node(root, ui::Box{stats::kPanel, ui::Anchor::Stretch, {}, {}});
  ui::setShape(layer, kDim, 0, ui::Hits::Take);
  GameObject& face = ui::rimPanel(layer, stats::kCard);
  // This relies on rimPanel returning the object that carries the face's Image.
  face.getComponent<engine::Image>()->color = colours::kPanelSolid;
  StatsPanel& panel = root.addComponent<StatsPanel>();  // lives while the panel is hidden
  panel.view.panel = &layer;
  // The component gets its colours and measures from the layout, so a change of look stays in
  // DailyLayout.h.
  panel.barColour = kBarFace;
  panel.todayColour = kTodayFace;
  panel.wonColour = kWonFace;
  panel.quietColour = kQuietFace;
  panel.ringColour = kPlayedRing;
  panel.wonText = colours::kCardText;
  panel.plainText = colours::kPrimaryText;
  panel.faintText = colours::kSecondaryText;
  panel.barMostHeight = kBarMostHeight;
  panel.barLeast = kBarLeast;
  panel.columnStep = kColumnStep;

  ui::icon(face, dailylayout::kIcon, "chart", colours::kGold);
  ui::label(face, dailylayout::kTitle, tr("STATISTICS"), kTitleText);
  ui::ButtonView close = ui::flatRoundButton(face, dailylayout::kClose, kCloseFace, "cross");
  ui::onClick(close.button, panel, [](StatsPanel& s) { s.Cerrar(); });

  const char* names[4] = {N_("GUESS THE PLAYER"), N_("HIGHER OR LOWER"), N_("LEAGUE QUIZ"), N_("ALL DAILY GAMES")};
  // The four lines stand at -104, -146, -188 and -230, the total last. names, kLineNames and
  // view.lineas share the index, so their orders must agree.
  for (std::size_t i = 0; i < 4; ++i) {
    GameObject& row =
        ui::node(face,
                 kLine.named(kLineNames[i]).movedTo({kLine.at.x, kLine.at.y - kLineStep * static_cast<float>(i)}));
    ui::label(row, kLineName, tr(names[i]), kLineNameText);
    panel.view.lineas[i] = &ui::label(row, kLineValue, "", kLineValueText);
  }
  const char* captions[3] = {N_("STREAK"), N_("BEST STREAK"), N_("BEST RUN")};
  std::array<engine::Text*, 3> figures{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Already moved down to this card's own height, -284; the loop only spreads the tiles
    // sideways.
    const ui::Box& first = stats::kFigure;
    GameObject& box = ui::node(face, first.named(stats::kFigureNames[i])
                                         .movedTo({first.at.x + kFigureStep * static_cast<float>(i), first.at.y}));
    ui::setShape(box, kRowFace, ui::metric::kTileRadius, ui::Hits::Pass);
    figures[i] = &ui::label(box, kFigureValue, "0", kFigureValueText);
    ui::label(box, kFigureLabel, tr(captions[i]), kFigureLabelText);
  }
  // These indices follow the order of captions and kFigureNames; reordering one of them means
  // changing all three.
  panel.view.txtRacha = figures[0];
  panel.view.txtMejor = figures[1];
  panel.view.txtMejorRacha = figures[2];

  ui::label(face, kChartTitle, tr("ELEMENTS UNCOVERED AT A RIGHT GUESS"), kSectionText);
  GameObject& chart = ui::node(face, kChart);
  // The index is also the count a column stands for, from 0 to 12, and is written under it. A
  // column is 584 / 13, about 44.9, wide, so the last starts near 539 and ends at the chart's
  // right edge.
  for (int i = 0; i < kColumns; ++i) {
    GameObject& column =
        ui::node(chart,
                 kColumn.named("Columna" + std::to_string(i)).movedTo({kColumnStep * static_cast<float>(i), 0}));
    StatsBarView& bar = panel.view.barras[static_cast<std::size_t>(i)];
    // The bar starts with no height, 30 above the column's foot and so clear of the label, which
    // is 26 high.
    bar.barra = &ui::setShape(ui::node(column, kBar), kBarFace, 6, ui::Hits::Pass);
    bar.cuenta = &ui::label(column, kBarCount, "", kBarText.in(colours::kPrimaryText));
    ui::label(column, kBarLabel, std::to_string(i), kBarText);
  }
  // Made once for the whole chart, not per column, and twice a column's width. The view keeps its
  // object rather than its text.
  engine::Text& today = ui::label(chart, kToday, tr("TODAY"), kTodayText);
  panel.view.hoy = &today.gameObject();

  // trn picks the singular or plural form by the number of weeks, then fill puts the number in.
  ui::label(face, kCalendarTitle,
            ui::fill(trn("THE LAST {} WEEK", "THE LAST {} WEEKS", daily::kCalendarWeeks),
                     ui::number(daily::kCalendarWeeks)),
            kSectionText);
  const char* weekdays[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};  // object names
  // TRANSLATORS: the statistics calendar's weekday heads, Monday first, three letters or fewer.
  const char* weekdayNames[7] = {N_("MON"), N_("TUE"), N_("WED"), N_("THU"), N_("FRI"), N_("SAT"), N_("SUN")};
  // Objects are named from the untranslated words, as in DiaMON, so their paths stay the same in
  // every language; only the shown text goes through tr.
  for (int d = 0; d < 7; ++d) {
    ui::label(face, ui::listed(kWeekday, std::string("Dia") + weekdays[d], d, 7, kCellStep), tr(weekdayNames[d]),
              kBarText);
  }
  // Seven cells a week, with the same columns and kCellStep as the heads, so that each day falls
  // under its weekday. view.dias must hold 7 * kCalendarWeeks entries.
  for (int i = 0; i < 7 * daily::kCalendarWeeks; ++i) {
    GameObject& cell = ui::node(face, ui::listed(kCell, "Fecha" + std::to_string(i), i, 7, kCellStep));
    StatsCellView& view = panel.view.dias[static_cast<std::size_t>(i)];
    view.fondo = &ui::setShape(cell, kQuietFace, 10, ui::Hits::Pass);
    // Every cell gets a ring at once, in a clear colour, and its image is kept so that a day can
    // be ringed later by recolouring it.
    GameObject& ring = ui::border(cell, kCell.size, 10, colours::kClear);
    view.borde = ring.getComponent<engine::Image>();
    view.texto = &ui::label(cell, kCellText, "", kCellStyle);
  }
  ui::label(face, kLegend, tr("Filled: a game won  \xC2\xB7  ringed: played  \xC2\xB7  gold ring: today"),
            kBarText);
  layer.setActive(false);
  ui::closeOnBack(layer, *close.root);
  return panel;
}

// Runs once for each menu build, with that menu's places. It makes the daily layer first and the
// statistics after it under the same root, an order that keeps the statistics on top.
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
  ui::label(face, kTitle, tr("DAILY"), kTitleText);
  ui::ButtonView close = ui::flatRoundButton(face, kClose, kCloseFace, "cross");
  ui::onClick(close.button, panel, [](DailyPanel& d) { d.Cerrar(); });
  panel.view.txtFecha = &ui::label(face, kDate, "", kDateText);
  ui::separator(face, kRule);
  for (std::size_t i = 0; i < daily::kModes; ++i) buildRow(face, panel, i);
  panel.view.txtPractica = &ui::label(face, kPractice, "", kNoteText);
  panel.view.txtCopiado = &ui::label(face, kCopied, "", kCopiedText);
  panel.view.txtImagen = &ui::label(face, kPicture, "", kPictureText);
  panel.view.txtCarpeta = &ui::label(face, kFolder, "", kPictureText);
  ui::separator(face, kRuleStreak);
  panel.view.txtRacha = &figure(face, 0, tr("STREAK"));
  panel.view.txtMejor = &figure(face, 1, tr("BEST STREAK"));
  panel.view.txtCongelaciones = &figure(face, 2, tr("FREEZES"));
  panel.view.txtRegla = &ui::label(face, kFreezeRule, "", kNoteText);
  // Hidden until Abrir is called from the menu's entry; the component sits on the root, so it
  // stays reachable meanwhile.
  layer.setActive(false);
  ui::closeOnBack(layer, *close.root);

  // The statistics, over the daily panel.
  StatsPanel& statistics = buildStats(*p.root);
  // Comes after buildStats because the handler needs the component it returns. The button still
  // joins the daily card, although that layer is already inactive.
  ui::ButtonView open = ui::flatRoundButton(face, kStats, kCloseFace, "chart");
  ui::onClick(open.button, statistics, [](StatsPanel& s) { s.Abrir(); });

  // A menu without this entry still gets both panels; only the wiring is skipped.
  if (p.btnDaily) ui::onClick(*p.btnDaily, panel, [](DailyPanel& d) { d.Abrir(); });
}

}  // namespace

// Builds nothing itself: it only registers buildPanel under the name "daily", so it has to run
// before the menu is built.
void registerDailyPanel() { addMenuFiller("daily", buildPanel); }

}  // namespace game
