// The leaderboard panel (25 rows in a scrolling list with its scrollbar) and the
// bar shown beside it with the name entry and the send button.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/menu/LeaderboardDaily.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerScore.h"
#include "game/menu/Record.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/ui/Kit.h"
#include "game/ui/ScrollbarLink.h"
#include "game/ui/Tr.h"

namespace game::menubuild {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace menulayout;

// Builds two sibling nodes under panels, the ranking and the bottom bar, then ties them together
// through three components. PlayerScore sits on the ranking but is also handed labels and the
// input field from the bar, DailyBoard works through that same PlayerScore, and Record on the bar
// runs the name entry. Each component is given the addresses of widgets built here, so a widget
// has to exist before the line that hands it over. The menu and the context receive their pointers
// along the way.
void buildLeaderboard(Context& c, GameObject& panels) {
  using namespace leaderboard;
  // The box is moved to the hidden height before the node is made, so the panel starts out of its
  // shown position and has to be moved in later.
  GameObject& ranking = ui::node(panels, kFullPanel.named(kRanking).movedTo({0, MenuManager::kRankingHiddenY}));
  c.menu.pRanking = &ranking;
  GameObject& face = ui::rimPanel(ranking, kTable);

  ui::icon(face, kTrophy, "trophy", kGold);
  engine::Text& title = ui::label(face, kTitle, tr(DailyBoard::kAllTimeTitle), kTitleText);
  engine::Text& state = ui::label(face, kRankingState, tr("CONNECTING"), kStateText);
  engine::Text& subtitle = ui::label(face, kSubtitle, tr(DailyBoard::kAllTimeSubtitle), kSubtitleText);
  GameObject& header = ui::node(face, kHeader);
  ui::label(header, kHeaderPlace, "#", kHeaderText);
  ui::label(header, kHeaderName, tr("PLAYER"), kHeaderText.aligned(TextAlign::Left));
  ui::label(header, kHeaderScore, tr("SCORE"), kHeaderText.aligned(TextAlign::Right));
  ui::separator(face, kRule);

  GameObject& viewport = ui::node(face, kList);
  viewport.addComponent<engine::RectMask>();
  ui::setShape(viewport, ui::colour::kClear, 0, ui::Hits::Take);  // takes the drags
  GameObject& rows = ui::node(viewport, kRows);
  // The viewport stays still and clips with its mask while the scroll moves the rows node inside
  // it. Only vertical dragging is left on.
  auto& scroll = viewport.addComponent<engine::ScrollRect>();
  scroll.content = rows.getComponent<engine::RectTransform>();
  scroll.horizontal = false;

  PlayerScore& scorer = ranking.addComponent<PlayerScore>();
  scorer.dm = &c.data;
  scorer.txtEstado = &state;
  const std::array<Color, 3> medals = {kGold, kSilverMedal, kBronzeMedal};
  // One index drives the name, stripe, place number and both scorer arrays, so slot i always means
  // place i + 1. Raising the row count needs leaderUsuarios and leaderScores to be at least as
  // long.
  for (int i = 0; i < menulayout::kLeaderboardRows; ++i) {
    const std::string name = "Fila" + std::to_string(i + 1);
    GameObject& row = ui::node(rows, ui::listed(kRow, name, i, 1, {0, kRowHeight}));
    ui::setShape(row, i % 2 == 0 ? kEvenRow : kOddRow, kRowRadius, ui::Hits::Pass);
    // The length of the medals array decides how many places get a disc. With three colours, i = 2
    // takes bronze, while i = 3 gets a clear shape and the secondary text colour. The same test
    // keeps the array index in range.
    const bool medalled = i < static_cast<int>(medals.size());
    GameObject& place = ui::node(row, kMedal);
    ui::setShape(place, medalled ? medals[static_cast<std::size_t>(i)] : ui::colour::kClear, kMedal.size.x / 2,
                 ui::Hits::Pass);
    ui::label(place, kPlace, std::to_string(i + 1), kPlaceText.in(medalled ? kPanelSolid : kSecondary));
    scorer.leaderUsuarios[static_cast<std::size_t>(i)] = &ui::label(row, kName, "---", kNameText);
    scorer.leaderUsuarios[static_cast<std::size_t>(i)]->ellipsis = true;  // any name stays in its column
    scorer.leaderScores[static_cast<std::size_t>(i)] = &ui::label(row, kScore, "0", kScoreText);
  }

  // The switch between the top 25 and today's daily boards.
  DailyBoard& daily = ranking.addComponent<DailyBoard>();
  daily.scorer = &scorer;
  daily.selected = kTabShown;
  daily.unselected = kTabHidden;
  daily.txtTitle = &title;
  daily.txtSubtitle = &subtitle;
  daily.pRows = &rows;
  // Shared by the two board tabs and the game chips. Each one is created in the unselected colour,
  // so no tab is highlighted by this function itself. The label takes the tab's full size but only
  // its horizontal text growth.
  const auto tab = [](GameObject& parent, const ui::Box& box, const char* text) -> GameObject& {
    GameObject& face = ui::node(parent, box);
    ui::setShape(face, kTabHidden, kTabRadius, ui::Hits::Take);
    ui::label(face, kTabText.resized(box.size).growingWithText({box.textGrowth.x, 0}), text, kTabTextStyle);
    return face;
  };
  GameObject& allTime = tab(face, kAllTimeTab, tr("ALL TIME"));
  daily.btnAllTime = allTime.getComponent<engine::Image>();
  ui::onClick(ui::dipButton(allTime).button, daily, [](DailyBoard& d) { d.ShowAllTime(); });
  GameObject& dailyTab = tab(face, kDailyTab, tr("DAILY"));
  daily.btnDaily = dailyTab.getComponent<engine::Image>();
  // Goes back to the game DailyBoard reports as last shown, whereas the chips below each ask for a
  // fixed one.
  ui::onClick(ui::dipButton(dailyTab).button, daily, [](DailyBoard& d) { d.ShowDaily(d.lastShownGame()); });
  GameObject& games = ui::node(face, kGames);
  daily.pGames = &games;
  // The chip's position in kDailyGames is also the number passed to ShowDaily, so kGameChips and
  // btnGames must follow the same order and be no shorter.
  for (std::size_t k = 0; k < kDailyGames.size(); ++k) {
    GameObject& chip = tab(games, kGameChips[k], tr(kDailyGames[k].label));
    daily.btnGames[k] = chip.getComponent<engine::Image>();
    // Copied per pass and captured by value, because the click handler runs long after the loop
    // counter is gone.
    const int game = static_cast<int>(k);
    ui::onClick(ui::dipButton(chip).button, daily, [game](DailyBoard& d) { d.ShowDaily(game); });
  }
  engine::Text& empty = ui::label(face, kEmpty, "", kEmptyText);
  // Created now but inactive, so DailyBoard holds a label it can switch on without building
  // anything.
  empty.gameObject().setActive(false);
  daily.txtEmpty = &empty;

  GameObject& track = ui::node(face, kScrollbar);
  ui::setShape(track, kTrack, kBarRadius, ui::Hits::Pass);
  auto& bar = track.addComponent<engine::Scrollbar>();
  bar.value = 1;
  GameObject& thumb = ui::node(track, kThumb);
  ui::setShape(thumb, kThumbColour, kBarRadius, ui::Hits::Pass);
  // Joins the scroll, the bar and the thumb, which sit on separate nodes: the viewport, the track
  // and the track's child.
  auto& link = viewport.addComponent<ScrollbarLink>();
  link.scroll = &scroll;
  link.bar = &bar;
  link.handle = &thumb;
  c.menu.sBar = &bar;

  // The bar beside the leaderboard: the best score and the name it is sent under.
  GameObject& bottom = ui::node(panels, kBar);
  // Zero scale keeps the whole bar unseen, children included, until something scales it up.
  bottom.transform().localScale = {0, 0, 0};
  c.menu.pBottomRanking = &bottom;
  ui::shape(bottom, kBarFace, kBarColour, ui::metric::kTileRadius, ui::Hits::Take);
  scorer.txtScore = &ui::label(bottom, kBest, tr("SCORE: 0"), kBestText);
  // Also where the sending says what became of the score.
  scorer.txtAviso = &ui::label(bottom, kHelp, tr("Your best guess game score"), kHelpText);
  // The stored name (shown when the profile has one), else the field to type it.
  engine::Text& stored = ui::label(bottom, kStoredName, "", kStoredNameText);
  // The stored name starts inactive and the input field active, so typing is the initial state.
  stored.gameObject().setActive(false);
  GameObject& field = ui::node(bottom, kField);
  ui::setShape(field, ui::colour::kWhite, kFieldRadius, ui::Hits::Take);
  engine::Text& typed = ui::label(field, kFieldText, "", kFieldTextStyle);
  engine::Text& hint = ui::label(field, kFieldHint, tr("Your name"), kFieldHintStyle);
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = &typed;
  input.placeholder = &hint;
  input.characterLimit = kNameLimit;
  GameObject& toggle = ui::node(bottom, kToggle);
  ui::setShape(toggle, kToggleFace, kToggle.size.x / 2, ui::Hits::Take);
  ui::icon(toggle, kCheck, "check", kPositive);
  GameObject& cross = ui::icon(toggle, kCross, "cross", kNegative).gameObject();
  // Check and cross share the toggle. The cross starts at zero scale, leaving just the check
  // visible.
  cross.transform().localScale = {0, 0, 0};
  ui::ButtonView send = ui::flatPill(bottom, kSend, tr("SEND"), kPositive, kPanelSolid, "up");
  engine::Button& sendButton = *send.button;
  // Sending starts disabled. Nothing in this function enables it; Record is given the button
  // below.
  sendButton.interactable = false;

  // The name entry and the sending.
  scorer.tmpNameText = &input;
  Record& namer = bottom.addComponent<Record>();
  namer.txtNomUsuario = &stored;
  namer.txtArea = &input;
  namer.btnRecord = &sendButton;
  // Found by node name, so renaming the check icon's node means changing this string too.
  namer.imgCheck = toggle.find("imgCheck");
  namer.txtCross = &cross;
  namer.txtLongitud = &ui::label(field, kNameLength, "", kNameLengthText);
  c.leaderboard = &scorer;
  c.nameEntry = &namer;
  ui::onClick(ui::dipButton(toggle).button, namer, [](Record& r) { r.ComprobarNombres(); });
  ui::onClick(send.button, scorer, [](PlayerScore& p) { p.EnviarPuntos(); });
}

}  // namespace game::menubuild
