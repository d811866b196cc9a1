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
#include "game/ui/ScrollbarLink.h"
#include "game/ui/Kit.h"

namespace game::gameend {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kRowHeight = 64;
constexpr float kListHeight = 700;

}  // namespace

OverlaysView buildOverlays(GameObject& end, Vec2 endSize, GameObject& inside, DataManager* data,
                           MenuManager& menu) {
  OverlaysView view;
  // The leaderboard waits below the screen; the navigation slides it up to 0.
  GameObject& ranking = ui::node(end, ui::centred(kRanking, {0, MenuManager::kRankingHiddenY}, endSize));
  auto& scorer = ranking.addComponent<PlayerScore>();
  if (data) scorer.dm = data;
  ui::label(ranking, ui::centred("Titulo", {0, endSize.y / 2 - 60}, {600, 56}), "LEADERBOARD",
            ui::text::kTitle.in(ui::colour::kGold));
  ui::ScrollListView list =
      ui::scrollList(ranking, ui::centred("Lista", {-8, 10}, {endSize.x - 56, kListHeight}), kRowHeight, 6, false);
  for (int i = 0; i < kLeaderboardRows; ++i) {
    GameObject& row = ui::addRow(list, "Fila" + std::to_string(i + 1));
    ui::setShape(row, Color{1, 1, 1, i % 2 == 0 ? 0.06f : 0.02f}, 14);
    const float width = endSize.x - 56;
    ui::label(row, ui::centred("Puesto", {-width / 2 + 36, 0}, {50, 40}), std::to_string(i + 1), ui::text::kSmall);
    scorer.leaderUsuarios[static_cast<std::size_t>(i)] =
        &ui::label(row, ui::centred("Usuario", {-60, 0}, {360, 40}), "---",
                   ui::text::kBody.aligned(engine::TextAlign::Left));
    scorer.leaderScores[static_cast<std::size_t>(i)] =
        &ui::label(row, ui::centred("Puntos", {width / 2 - 90, 0}, {150, 40}), "0",
                   ui::text::kBodyBold.in(ui::colour::kGold).aligned(engine::TextAlign::Right));
  }
  // The scrollbar the navigation resets to the top (1), kept in step with the list.
  GameObject& track = ui::node(ranking, ui::centred(kScrollbar, {endSize.x / 2 - 24, 10}, {8, kListHeight}));
  ui::setShape(track, Color{1, 1, 1, 0.08f}, 4);
  auto& bar = track.addComponent<engine::Scrollbar>();
  bar.value = 1;
  GameObject& thumb = ui::node(track, ui::centred("Manija", {}, {8, 120}));
  ui::setShape(thumb, ui::colour::kSecondaryText.withAlpha(0.8f), 4);
  auto& link = list.viewport->addComponent<ScrollbarLink>();
  link.scroll = list.scroll;
  link.bar = &bar;
  link.handle = &thumb;

  GameObject& rankingBar =
      *ui::panel(end, ui::centred(kRankingBar, {0, -endSize.y / 2 + 46}, {endSize.x - 24, 72})).root;
  ui::label(rankingBar, ui::centred("Texto", {}, {600, 40}), "TOP 25 · LIVE",
            ui::text::kBodyBold.in(ui::colour::kGold));
  rankingBar.transform().localScale = {0, 0, 0};

  GameObject& scores = ui::node(end, ui::centred(kScores, {MenuManager::kScoresHiddenX, 0}, endSize));
  ui::label(scores, ui::centred("Titulo", {0, endSize.y / 2 - 60}, {600, 56}), "SCORES",
            ui::text::kTitle.in(ui::colour::kGold));
  ui::label(scores, ui::centred("Texto", {0, 0}, {560, 120}),
            "Your totals, records and counters are on the menu's SCORES screen.",
            ui::text::kBody.in(ui::colour::kSecondaryText).wrapping());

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

OfferView buildOffer(GameObject& parent, Vec2 at, PlayerScore& scorer, Color accent) {
  OfferView view;
  ui::PanelStyle style;
  style.colour = ui::colour::kPanelSolid;
  GameObject& offer = *ui::panel(parent, ui::centred(kOffer, at, {620, 400}), style).root;
  offer.setActive(false);
  ui::label(offer, ui::centred("Titulo", {0, 150}, {560, 56}), "NEW RECORD!",
            ui::text::kTitle.in(ui::colour::kGold));
  engine::Text& score =
      ui::label(offer, ui::centred(kOfferScore, {0, 98}, {560, 44}), "SCORE: 0", ui::text::kBodyBold);
  ui::label(offer, ui::centred("Nota", {0, 58}, {560, 30}), "Put your score on the online leaderboard",
            ui::text::kSmallBody);
  engine::Text& stored =
      ui::label(offer, ui::centred(kOfferStoredName, {0, -12}, {520, 60}), "", ui::text::kTitle.sized(36));
  ui::TextFieldView field = ui::textField(offer, ui::centred(kOfferName, {-50, -12}, {420, 84}), "YOUR NAME", 16);
  // The check/edit toggle: a check to accept the typed name, a cross to edit it again.
  GameObject& toggle = ui::node(offer, ui::centred(kOfferCheck, {214, -12}, {84, 84}));
  engine::Button& check = *ui::makeButton(toggle, accent, 24).button;
  engine::Image& checkIcon = ui::icon(toggle, ui::centred("Check", {}, {48, 48}), "check", Color::white());
  engine::Image& crossIcon = ui::icon(toggle, ui::centred("Cross", {}, {48, 48}), "cross", Color::white());
  crossIcon.gameObject().transform().localScale = {0, 0, 0};
  ui::ButtonView send =
      ui::pillButton(offer, ui::centred(kOfferSend, {0, -128}, {520, 96}), "SEND", ui::colour::kRightButton);
  ui::ButtonView close = ui::iconButton(offer, ui::centred(kOfferClose, {266, 156}, {64, 64}), "cross");

  auto& record = offer.addComponent<Record>();
  record.txtNomUsuario = &stored;
  record.txtArea = field.input;
  record.btnRecord = send.button;
  record.imgCheck = &checkIcon.gameObject();
  record.txtCross = &crossIcon.gameObject();
  ui::onClick(check, record, [](Record& r) { r.ComprobarNombres(); });
  scorer.txtScore = &score;
  scorer.tmpNameText = field.input;
  ui::onClick(*send.button, scorer, [](PlayerScore& p) { p.EnviarPuntos(); });

  view.root = &offer;
  view.score = &score;
  view.record = &record;
  view.send = send.button;
  view.close = close.button;
  return view;
}

}  // namespace game::gameend
