// The leaderboard panel (25 rows in a scrolling list with its scrollbar) and the
// bar shown beside it with the name entry and the send button; and the empty
// places of the pack opener and the collection.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Kit.h"
#include "game/scenes/menu/ScrollbarLink.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

void buildHostedPlaces(Context& c, GameObject& panels) {
  GameObject& packOpener = ui::node(panels, ui::centred(kPackOpener, {0, MenuManager::kPackOpenerHiddenY},
                                                        {engine::kCanvasWidth, kContentHeight}));
  // The result view hides the bottom menu and takes its place down to the banner strip.
  GameObject& result =
      ui::node(packOpener, ui::centred(kPackResult, {0, -kBottomMenuHeight / 2},
                                       {engine::kCanvasWidth, kContentHeight + kBottomMenuHeight}));
  result.transform().localScale = {0, 0, 0};
  GameObject& items = ui::node(panels, ui::centred(kItems, {MenuManager::kItemsHiddenX, 0},
                                                   {engine::kCanvasWidth, kContentHeight}));
  c.places.packOpener = &packOpener;
  c.places.packResult = &result;
  c.places.items = &items;
  c.menu.pPackOpener = &packOpener;
  c.menu.pPackResultado = &result;
  c.menu.pItems = &items;
}

void buildLeaderboard(Context& c, GameObject& panels) {
  const float panelHeight = kContentHeight - 16;
  GameObject& ranking = ui::node(panels, ui::centred(kRanking, {0, MenuManager::kRankingHiddenY},
                                                     {engine::kCanvasWidth, kContentHeight}));
  c.menu.pRanking = &ranking;
  GameObject& face = ui::rimPanel(ranking, ui::centred("Tabla", {}, {kContentWidth, panelHeight}));
  const float top = panelHeight / 2;

  ui::icon(face, ui::centred("Trofeo", {-84, top - 52}, {44, 44}), "trophy", kGold);
  ui::label(face, ui::centred("Titulo", {14, top - 52}, {140, 52}), "TOP 25",
            ui::text::kTitle.in(kPrimary).aligned(TextAlign::Left));
  ui::label(face, ui::centred("Subtitulo", {0, top - 94}, {kContentWidth - 64, 28}), "Best scores of every player",
            ui::text::kSmallBody.in(kSecondary));
  GameObject& header = ui::node(face, ui::centred("Cabecera", {0, top - 134}, {kContentWidth - 48, 30}));
  ui::label(header, ui::centred("Puesto", {-276, 0}, {60, 30}), "#", ui::text::kSmall.in(kSecondary));
  ui::label(header, ui::centred("Usuario", {-90, 0}, {300, 30}), "PLAYER",
            ui::text::kSmall.in(kSecondary).aligned(TextAlign::Left));
  ui::label(header, ui::centred("Puntos", {190, 0}, {160, 30}), "SCORE",
            ui::text::kSmall.in(kSecondary).aligned(TextAlign::Right));
  GameObject& rule = ui::node(face, ui::centred("Linea", {0, top - 154}, {kContentWidth - 48, 2}));
  ui::setShape(rule, kSeparator, 0, ui::Hits::Pass);

  // The list: from under the header to above the bar that shows with it.
  const float listTop = top - 162;
  const float listBottom = -panelHeight / 2 + kBottomRankingHeight + 20;
  const float listHeight = listTop - listBottom;
  GameObject& viewport =
      ui::node(face, ui::centred("Lista", {-8, (listTop + listBottom) / 2}, {kContentWidth - 40, listHeight}));
  viewport.addComponent<engine::RectMask>();
  ui::setShape(viewport, Color::clear(), 0, ui::Hits::Take);  // takes the drags
  GameObject& rows = viewport.addChild("Filas");
  auto& content = rows.addComponent<engine::RectTransform>();
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, menulayout::kLeaderboardRows * kRowHeight};
  auto& scroll = viewport.addComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;

  PlayerScore& scorer = ranking.addComponent<PlayerScore>();
  scorer.dm = &c.data;
  const float rowWidth = kContentWidth - 56;
  for (int i = 0; i < menulayout::kLeaderboardRows; ++i) {
    const float y = menulayout::kLeaderboardRows * kRowHeight / 2 - kRowHeight / 2 -
                    static_cast<float>(i) * kRowHeight;
    GameObject& row =
        ui::node(rows, ui::centred("Fila" + std::to_string(i + 1), {0, y}, {rowWidth, kRowHeight - 6}));
    ui::setShape(row, Color{1, 1, 1, i % 2 == 0 ? 0.06f : 0.02f}, 14, ui::Hits::Pass);
    const Color medal = i == 0 ? kGold : i == 1 ? kSilverMedal : i == 2 ? kBronzeMedal : Color::clear();
    GameObject& place = ui::node(row, ui::centred("Medalla", {-rowWidth / 2 + 34, 0}, {44, 44}));
    ui::setShape(place, medal, 22, ui::Hits::Pass);
    ui::label(place, ui::centred("Puesto", {}, {44, 36}), std::to_string(i + 1),
              ui::text::kBodyBold.sized(24).in(i < 3 ? kPanelSolid : kSecondary));
    scorer.leaderUsuarios[static_cast<std::size_t>(i)] =
        &ui::label(row, ui::centred("Usuario", {-80, 0}, {330, 40}), "---",
                   ui::text::kBodyBold.sized(26).in(kPrimary).aligned(TextAlign::Left));
    scorer.leaderScores[static_cast<std::size_t>(i)] =
        &ui::label(row, ui::centred("Puntos", {rowWidth / 2 - 96, 0}, {160, 40}), "0",
                   ui::text::kBodyBold.sized(28).in(kGold).aligned(TextAlign::Right));
  }

  GameObject& track =
      ui::node(face, ui::centred("sBar", {kContentWidth / 2 - 20, (listTop + listBottom) / 2}, {8, listHeight}));
  ui::setShape(track, Color{1, 1, 1, 0.08f}, 4, ui::Hits::Pass);
  auto& bar = track.addComponent<engine::Scrollbar>();
  bar.value = 1;
  GameObject& thumb = ui::node(track, ui::centred("Manija", {}, {8, 120}));
  ui::setShape(thumb, kSecondary.withAlpha(0.8f), 4, ui::Hits::Pass);
  auto& link = viewport.addComponent<ScrollbarLink>();
  link.scroll = &scroll;
  link.bar = &bar;
  link.handle = &thumb;
  c.menu.sBar = &bar;

  // The bar beside the leaderboard: the best score and the name it is sent under.
  const Vec2 barSize{kContentWidth - 24, kBottomRankingHeight - 16};
  GameObject& bottom =
      ui::node(panels, ui::centred(kBottomRanking, {0, -panelHeight / 2 + kBottomRankingHeight / 2 + 4}, barSize));
  bottom.transform().localScale = {0, 0, 0};
  c.menu.pBottomRanking = &bottom;
  GameObject& barFace = ui::node(bottom, ui::centred("Fondo", {}, barSize));
  ui::setShape(barFace, engine::htmlColor("#0E1C2C"), 24, ui::Hits::Take);
  scorer.txtScore = &ui::label(bottom, ui::centred("txtScore", {-barSize.x / 2 + 154, 38}, {260, 34}), "SCORE: 0",
                               ui::text::kBodyBold.sized(28).in(kGold).aligned(TextAlign::Left));
  ui::label(bottom, ui::centred("Ayuda", {120, 38}, {300, 26}), "Your best guess game score",
            ui::text::kBody.sized(20).in(kSecondary).aligned(TextAlign::Right));
  // The stored name (shown when the profile has one), else the field to type it.
  engine::Text& stored = ui::label(bottom, ui::centred("txtNomUsuario", {-barSize.x / 2 + 174, -22}, {300, 44}),
                                   "", ui::text::kBodyBold.sized(30).in(kPrimary).aligned(TextAlign::Left));
  stored.gameObject().setActive(false);
  GameObject& field = ui::node(bottom, ui::centred("txtArea", {-barSize.x / 2 + 189, -22}, {330, 64}));
  ui::setShape(field, Color::white(), 16, ui::Hits::Take);
  engine::Text& typed = ui::label(field, ui::centred("Texto", {}, {300, 40}), "",
                                  ui::text::kBody.sized(28).in(kPanelSolid).aligned(TextAlign::Left));
  engine::Text& hint = ui::label(field, ui::centred("Placeholder", {}, {300, 40}), "Your name",
                                 ui::text::kBody.sized(28).in(kDisabled).aligned(TextAlign::Left));
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = 16;
  GameObject& toggle = ui::node(bottom, ui::centred("btnComprobar", {60, -22}, {64, 64}));
  ui::setShape(toggle, Color{1, 1, 1, 0.12f}, 32, ui::Hits::Take);
  ui::icon(toggle, ui::centred("imgCheck", {}, {36, 36}), "check", kPositive);
  GameObject& cross = ui::icon(toggle, ui::centred("txtCross", {}, {32, 32}), "cross", kNegative).gameObject();
  cross.transform().localScale = {0, 0, 0};
  ui::ButtonView send = ui::flatPill(bottom, ui::centred("btnRecord", {barSize.x / 2 - 111, -22}, {190, 72}),
                                     "SEND", kPositive, kPanelSolid, "up");
  engine::Button& sendButton = *send.button;
  sendButton.interactable = false;

  // The name entry and the sending.
  scorer.tmpNameText = &input;
  Record& namer = bottom.addComponent<Record>();
  namer.txtNomUsuario = &stored;
  namer.txtArea = &input;
  namer.btnRecord = &sendButton;
  namer.imgCheck = toggle.find("imgCheck");
  namer.txtCross = &cross;
  c.leaderboard = &scorer;
  c.nameEntry = &namer;
  ui::onClick(ui::dipButton(toggle).button, namer, [](Record& r) { r.ComprobarNombres(); });
  ui::onClick(send.button, scorer, [](PlayerScore& p) { p.EnviarPuntos(); });
}

}  // namespace game::menubuild
