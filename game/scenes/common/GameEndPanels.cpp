// Building the game scenes' shared end-panel parts with the screen kit.
#include "game/scenes/common/GameEndPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/menu/ScoresAttributesManager.h"
#include "game/ui/ScrollbarLink.h"
#include "game/ui/Kit.h"
#include "game/ui/Tr.h"

namespace game::gameend {

namespace {

using engine::GameObject;
using engine::Vec2;

}  // namespace

// Builds the leaderboard, its status bar and the scores overlay as separate children of the end
// panel, sized from endSize, then hands the same objects to the menu and to the returned view.
// data may be null. The view's scores node and scorer are what buildScoreFigures and buildOffer
// work on, so this comes first.
OverlaysView buildOverlays(GameObject& end, Vec2 endSize, GameObject& inside, DataManager* data,
                           MenuManager& menu) {
  OverlaysView view;
  // The leaderboard waits below the screen; the navigation slides it up to 0.
  GameObject& ranking = ui::node(end, rankingBox(endSize));
  auto& scorer = ranking.addComponent<PlayerScore>();
  if (data) scorer.dm = data;
  ui::label(ranking, overlayTitleBox(endSize), tr("LEADERBOARD"), kOverlayTitleText);
  ui::ScrollListView list = ui::scrollList(ranking, listBox(endSize), kRowHeight, kRowGap, false);
  for (int i = 0; i < kLeaderboardRows; ++i) {
    GameObject& row = ui::addRow(list, "Fila" + std::to_string(i + 1));
    ui::setShape(row, i % 2 == 0 ? kRowEven : kRowOdd, kRowRadius);
    ui::label(row, rowRankBox(endSize), std::to_string(i + 1), ui::text::kSmall);
    // Row i shows rank i + 1, and both arrays use the same index, so a name and its points stay on
    // one line. The dashes and the 0 are placeholders.
    scorer.leaderUsuarios[static_cast<std::size_t>(i)] = &ui::label(row, kRowUser, "---", kRowUserText);
    scorer.leaderUsuarios[static_cast<std::size_t>(i)]->ellipsis = true;  // any name stays in its column
    scorer.leaderScores[static_cast<std::size_t>(i)] = &ui::label(row, rowPointsBox(endSize), "0", kRowPointsText);
  }
  // The scrollbar the navigation resets to the top (1), kept in step with the list.
  GameObject& track = ui::node(ranking, scrollbarBox(endSize));
  ui::setShape(track, kTrack, kScrollbarRadius);
  auto& bar = track.addComponent<engine::Scrollbar>();
  bar.value = 1;
  GameObject& thumb = ui::node(track, kScrollbarHandle);
  ui::setShape(thumb, kHandle, kScrollbarRadius);
  // The link needs handles to the scroll, the bar and the thumb, so it is added after all three
  // exist.
  auto& link = list.viewport->addComponent<ScrollbarLink>();
  link.scroll = list.scroll;
  link.bar = &bar;
  link.handle = &thumb;

  // A child of the end panel and not of the leaderboard, so it does not slide with it.
  GameObject& rankingBar = *ui::panel(end, rankingBarBox(endSize)).root;
  scorer.txtEstado = &ui::label(rankingBar, kRankingBarText, tr("TOP 25 · CONNECTING"), kRankingBarTextStyle);
  scorer.prefijoEstado = tr("TOP 25 · ");
  // Hidden by a zero scale, not by deactivation: the object stays active and shows once its scale
  // is raised.
  rankingBar.transform().localScale = {0, 0, 0};

  GameObject& scores = ui::node(end, scoresBox(endSize));
  ui::label(scores, overlayTitleBox(endSize), tr("SCORES"), kOverlayTitleText);
  ui::label(scores, kScoresText, tr("Your totals, records and counters are on the menu's SCORES screen."),
            kScoresTextStyle);

  menu.pFinInsider = &inside;
  menu.pRanking = &ranking;
  menu.pBottomRanking = &rankingBar;
  menu.sBar = &bar;
  menu.pScores = &scores;
  view.scorer = &scorer;
  view.ranking = &ranking;
  view.rankingBar = &rankingBar;
  view.scrollbar = &bar;
  view.scores = &scores;
  return view;
}

// Expects the scores node made by buildOverlays: it looks for that overlay's note by name and
// carries on if there is none. The rows come from a table that pairs a name and caption with the
// address of a manager field, so one loop can build the labels and fill the handles.
ScoresAttributesManager& buildScoreFigures(GameObject& scores) {
  // The figures take the place of the overlay's pointer to the menu.
  if (GameObject* note = scores.find(kScoresText.name)) note->setActive(false);
  auto& manager = scores.addComponent<ScoresAttributesManager>();
  GameObject& progress = ui::node(scores, kScoresProgress);
  manager.pProgress = &progress;
  struct Row {
    const char* name;
    const char* caption;
    engine::Handle<engine::Text>* field;
  };
  const Row rows[] = {{"GuessedPlayers", tr("PLAYERS GUESSED"), &manager.txtGuessedPlayers},
                      {"WrongPlayers", tr("GAMES LOST"), &manager.txtWrongPlayers},
                      {"HighScore", tr("BEST SCORE"), &manager.txtHighScoreProgress},
                      {"MostGuessedPlayer", tr("MOST GUESSED"), &manager.txtMostGuessedPlayer},
                      {"OpenPacks", tr("PACKS OPENED"), &manager.txtOpenPacksProgress},
                      {"HigherLower", tr("HIGHER OR LOWER BEST"), &manager.txtHigherLower}};
  // Row centres run 250, 150, 50, -50, -150, -250, symmetrical in the 600-high box; rows of 84 at
  // a step of 100 leave gaps of 16. A seventh row would fall outside the box.
  float y = kFirstScoresRow.at.y;
  for (const Row& row : rows) {
    GameObject& line = ui::node(progress, kFirstScoresRow.named(row.name).movedTo({0, y}));
    ui::setShape(line, kScoresRow, kScoresRowRadius, ui::Hits::Pass);
    ui::label(line, kScoresRowTitle, row.caption, kScoresRowTitleText);
    *row.field = &ui::label(line, kScoresRowValue, "-", kScoresRowValueText);
    y -= kScoresRowStep;
  }
  return manager;
}

// Assembles the offer hidden and splits its work between two components: Record, added here,
// handles the name check, while the scorer passed in sends the score. Both get the same input
// field, so they work on the same typed name. The close button gets no handler here and is
// returned in the view.
OfferView buildOffer(GameObject& parent, const ui::Box& box, PlayerScore& scorer, engine::Color accent) {
  OfferView view;
  ui::PanelView card = ui::panel(parent, box, ui::kDialogPanel);
  card.face->raycastTarget = true;  // a tap on the offer never reaches the buttons under it
  GameObject& offer = *card.root;
  offer.setActive(false);
  ui::label(offer, kOfferTitle, tr("NEW RECORD!"), kOfferTitleText);
  engine::Text& score = ui::label(offer, kOfferScoreBox, tr("SCORE: 0"), ui::text::kBodyBold);
  // Also where the sending says what became of the score.
  engine::Text& note =
      ui::label(offer, kOfferNote, tr("Put your score on the online leaderboard"), ui::text::kSmallBody);
  engine::Text& stored = ui::label(offer, kOfferStoredNameBox, "", kOfferStoredNameText);
  ui::TextFieldView field = ui::textField(offer, kOfferNameBox, tr("YOUR NAME"), kOfferNameLimit);
  // The check/edit toggle: a check to accept the typed name, a cross to edit it again.
  GameObject& toggle = ui::node(offer, kOfferCheckBox);
  engine::Button& check = *ui::makeButton(toggle, accent, kOfferCheckRadius).button;
  engine::Image& checkIcon = ui::icon(toggle, kOfferCheckIcon, "check", ui::colour::kPrimaryText);
  engine::Image& crossIcon = ui::icon(toggle, kOfferCrossIcon, "cross", ui::colour::kPrimaryText);
  // Both icons take the same spot in the toggle; the cross starts at zero scale, so only the check
  // shows at first.
  crossIcon.gameObject().transform().localScale = {0, 0, 0};
  ui::ButtonView send = ui::pillButton(offer, kOfferSendBox, tr("SEND"), ui::colour::kRightButton);
  ui::ButtonView close = ui::iconButton(offer, kOfferCloseBox, "cross");

  auto& record = offer.addComponent<Record>();
  record.txtNomUsuario = &stored;
  record.txtArea = field.input;
  record.btnRecord = send.button;
  record.imgCheck = &checkIcon.gameObject();
  record.txtCross = &crossIcon.gameObject();
  record.txtLongitud =
      &ui::label(*field.root, kOfferLength, "", ui::text::kSmallBody.aligned(engine::TextAlign::Right));
  ui::onClick(check, record, [](Record& r) { r.ComprobarNombres(); });
  // Points an existing scorer at this offer's labels and field; building a second offer with the
  // same scorer would redirect it to the newer panel.
  scorer.txtScore = &score;
  scorer.tmpNameText = field.input;
  scorer.txtAviso = &note;
  ui::onClick(*send.button, scorer, [](PlayerScore& p) { p.EnviarPuntos(); });

  view.root = &offer;
  view.score = &score;
  view.record = &record;
  view.send = send.button;
  view.close = close.button;
  return view;
}

}  // namespace game::gameend
