// The leaderboard panel (25 rows in a scrolling list with its scrollbar) and the
// bar shown beside it with the name entry and the send button; and the empty
// places of the pack opener and the collection (placed by the pack screens' layout).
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
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/ScrollbarLink.h"
#include "game/scenes/packs/PackLayout.h"
#include "game/ui/Box.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;
using namespace menuui;

void buildHostedPlaces(Context& c, GameObject& panels) {
  // The places are the pack screens' (game/scenes/packs/PackLayout.h).
  GameObject& packOpener = ui::node(panels, packlayout::kOpenerPlace);
  // The result view hides the bottom menu and takes its place down to the banner strip.
  GameObject& result = ui::node(packOpener, packlayout::kResultPlace);
  result.transform().localScale = {0, 0, 0};
  GameObject& items = ui::node(panels, packlayout::kItemsPlace);
  c.places.packOpener = &packOpener;
  c.places.packResult = &result;
  c.places.items = &items;
  c.menu.pPackOpener = &packOpener;
  c.menu.pPackResultado = &result;
  c.menu.pItems = &items;
}

void buildLeaderboard(Context& c, GameObject& panels) {
  const float panelHeight = kContentHeight - 16;
  GameObject& ranking =
      node(panels, kRanking, {engine::kCanvasWidth, kContentHeight}, {0, MenuManager::kRankingHiddenY});
  c.menu.pRanking = &ranking;
  GameObject& face = card(ranking, "Tabla", {kContentWidth, panelHeight}, {});
  const float top = panelHeight / 2;

  icon(face, "Trofeo", "trophy", 44, {-84, top - 52}, kGold);
  label(face, "Titulo", "TOP 25", {140, 52}, {14, top - 52}, kTitleFont, kPrimary, TextAlign::Left);
  label(face, "Subtitulo", "Best scores of every player", {kContentWidth - 64, 28}, {0, top - 94}, kSmallFont,
        kSecondary, TextAlign::Center, engine::FontStyle::Body);
  GameObject& header = node(face, "Cabecera", {kContentWidth - 48, 30}, {0, top - 134});
  label(header, "Puesto", "#", {60, 30}, {-276, 0}, kSmallFont, kSecondary);
  label(header, "Usuario", "PLAYER", {300, 30}, {-90, 0}, kSmallFont, kSecondary, TextAlign::Left);
  label(header, "Puntos", "SCORE", {160, 30}, {190, 0}, kSmallFont, kSecondary, TextAlign::Right);
  GameObject& rule = node(face, "Linea", {kContentWidth - 48, 2}, {0, top - 154});
  fill(rule, kSeparator);

  // The list: from under the header to above the bar that shows with it.
  const float listTop = top - 162;
  const float listBottom = -panelHeight / 2 + kBottomRankingHeight + 20;
  const float listHeight = listTop - listBottom;
  GameObject& viewport = node(face, "Lista", {kContentWidth - 40, listHeight}, {-8, (listTop + listBottom) / 2});
  viewport.addComponent<engine::RectMask>();
  fill(viewport, Color::clear(), 0, true);  // takes the drags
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
    GameObject& row = node(rows, "Fila" + std::to_string(i + 1), {rowWidth, kRowHeight - 6}, {0, y});
    fill(row, Color{1, 1, 1, i % 2 == 0 ? 0.06f : 0.02f}, 14);
    const Color medal = i == 0 ? kGold : i == 1 ? kSilverMedal : i == 2 ? kBronzeMedal : Color::clear();
    GameObject& place = node(row, "Medalla", {44, 44}, {-rowWidth / 2 + 34, 0});
    fill(place, medal, 22);
    label(place, "Puesto", std::to_string(i + 1), {44, 36}, {}, 24, i < 3 ? kPanelSolid : kSecondary);
    scorer.leaderUsuarios[static_cast<std::size_t>(i)] =
        &label(row, "Usuario", "---", {330, 40}, {-80, 0}, 26, kPrimary, TextAlign::Left);
    scorer.leaderScores[static_cast<std::size_t>(i)] =
        &label(row, "Puntos", "0", {160, 40}, {rowWidth / 2 - 96, 0}, 28, kGold, TextAlign::Right);
  }

  GameObject& track = node(face, "sBar", {8, listHeight}, {kContentWidth / 2 - 20, (listTop + listBottom) / 2});
  fill(track, Color{1, 1, 1, 0.08f}, 4);
  auto& bar = track.addComponent<engine::Scrollbar>();
  bar.value = 1;
  GameObject& thumb = node(track, "Manija", {8, 120});
  fill(thumb, kSecondary.withAlpha(0.8f), 4);
  auto& link = viewport.addComponent<ScrollbarLink>();
  link.scroll = &scroll;
  link.bar = &bar;
  link.handle = &thumb;
  c.menu.sBar = &bar;

  // The bar beside the leaderboard: the best score and the name it is sent under.
  const Vec2 barSize{kContentWidth - 24, kBottomRankingHeight - 16};
  GameObject& bottom = node(panels, kBottomRanking, barSize, {0, -panelHeight / 2 + kBottomRankingHeight / 2 + 4});
  bottom.transform().localScale = {0, 0, 0};
  c.menu.pBottomRanking = &bottom;
  GameObject& barFace = node(bottom, "Fondo", barSize);
  fill(barFace, engine::htmlColor("#0E1C2C"), 24, true);
  scorer.txtScore =
      &label(bottom, "txtScore", "SCORE: 0", {260, 34}, {-barSize.x / 2 + 154, 38}, 28, kGold, TextAlign::Left);
  label(bottom, "Ayuda", "Your best guess game score", {300, 26}, {120, 38}, 20, kSecondary, TextAlign::Right,
        engine::FontStyle::Body);
  // The stored name (shown when the profile has one), else the field to type it.
  engine::Text& stored =
      label(bottom, "txtNomUsuario", "", {300, 44}, {-barSize.x / 2 + 174, -22}, 30, kPrimary, TextAlign::Left);
  stored.gameObject().setActive(false);
  GameObject& field = node(bottom, "txtArea", {330, 64}, {-barSize.x / 2 + 189, -22});
  fill(field, Color::white(), 16, true);
  engine::Text& typed =
      label(field, "Texto", "", {300, 40}, {}, 28, kPanelSolid, TextAlign::Left, engine::FontStyle::Body);
  engine::Text& hint = label(field, "Placeholder", "Your name", {300, 40}, {}, 28, kDisabled, TextAlign::Left,
                             engine::FontStyle::Body);
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = 16;
  GameObject& toggle = node(bottom, "btnComprobar", {64, 64}, {60, -22});
  fill(toggle, Color{1, 1, 1, 0.12f}, 32, true);
  icon(toggle, "imgCheck", "check", 36, {}, kPositive).getComponent<engine::Image>()->raycastTarget = false;
  GameObject& cross = icon(toggle, "txtCross", "cross", 32, {}, kNegative);
  cross.getComponent<engine::Image>()->raycastTarget = false;
  cross.transform().localScale = {0, 0, 0};
  GameObject& send =
      pill(bottom, "btnRecord", {190, 72}, {barSize.x / 2 - 111, -22}, kPositive, "SEND", kPanelSolid, "up");
  engine::Button& sendButton = send.addComponent<engine::Button>();
  sendButton.interactable = false;

  // The name entry and the sending.
  scorer.tmpNameText = &input;
  Record& namer = bottom.addComponent<Record>();
  namer.txtNomUsuario = &stored;
  namer.txtArea = &input;
  namer.btnRecord = &sendButton;
  namer.imgCheck = toggle.find("imgCheck");
  namer.txtCross = &cross;
  // The hub gives the press feedback; each component's own listener ends with it.
  makeButton(toggle, c.hub, {}).onClick.connect(namer, [](Record& r) { r.ComprobarNombres(); });
  makeButton(send, c.hub, {}).onClick.connect(scorer, [](PlayerScore& p) { p.EnviarPuntos(); });
}

}  // namespace game::menubuild
