// The layout of the parts both game scenes' end panels share: the leaderboard
// and scores overlays (their boxes follow the end panel's size, given by the
// scene) and the leaderboard offer (placed by the scene). Names are part of both
// scenes' paths (docs/scenes.md).
#pragma once

#include "engine/core/Math.h"
#include "game/menu/MenuManager.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"

namespace game::gameend {

using engine::Vec2;
using ui::Box;
using ui::centred;

inline constexpr const char* kInside = "pFinInsider";
inline constexpr const char* kRanking = "pRanking";
inline constexpr const char* kRankingBar = "pBottomRanking";
inline constexpr const char* kScrollbar = "sBar";
inline constexpr const char* kScores = "pScores";
inline constexpr const char* kOffer = "panelRecord";
inline constexpr const char* kOfferScore = "txtScoreRecord";
inline constexpr const char* kOfferName = "txtArea";
inline constexpr const char* kOfferStoredName = "txtNomUsuario";
inline constexpr const char* kOfferCheck = "btnComprobar";
inline constexpr const char* kOfferSend = "btnEnviar";
inline constexpr const char* kOfferClose = "btnCerrar";

// The overlays take the end panel's size; the navigation slides them in from
// their hidden places.
inline constexpr float kListHeight = 700;
inline constexpr float kRowHeight = 64;
inline constexpr float kRowGap = 6;
inline constexpr float kListInset = 56;  // the list is this much narrower than the panel
constexpr Box rankingBox(Vec2 end) { return centred(kRanking, {0, MenuManager::kRankingHiddenY}, end); }
constexpr Box scoresBox(Vec2 end) { return centred(kScores, {MenuManager::kScoresHiddenX, 0}, end); }
constexpr Box overlayTitleBox(Vec2 end) { return centred("Titulo", {0, end.y / 2 - 60}, {600, 56}); }
constexpr Box listBox(Vec2 end) { return centred("Lista", {-8, 10}, {end.x - kListInset, kListHeight}); }
constexpr Box rowRankBox(Vec2 end) { return centred("Puesto", {-(end.x - kListInset) / 2 + 36, 0}, {50, 40}); }
inline constexpr Box kRowUser = centred("Usuario", {-60, 0}, {360, 40});
constexpr Box rowPointsBox(Vec2 end) { return centred("Puntos", {(end.x - kListInset) / 2 - 90, 0}, {150, 40}); }
constexpr Box scrollbarBox(Vec2 end) { return centred(kScrollbar, {end.x / 2 - 24, 10}, {8, kListHeight}); }
inline constexpr Box kScrollbarHandle = centred("Manija", {}, {8, 120});
constexpr Box rankingBarBox(Vec2 end) { return centred(kRankingBar, {0, -end.y / 2 + 46}, {end.x - 24, 72}); }
inline constexpr Box kRankingBarText = centred("Texto", {}, {600, 40});
inline constexpr Box kScoresText = centred("Texto", {}, {560, 120});

inline constexpr float kRowRadius = 14;
inline constexpr float kScrollbarRadius = 4;
inline constexpr engine::Color kRowEven = ui::colour::kPrimaryText.withAlpha(0.06f);  // every other row lighter
inline constexpr engine::Color kRowOdd = ui::colour::kPrimaryText.withAlpha(0.02f);
inline constexpr engine::Color kTrack = ui::colour::kPrimaryText.withAlpha(0.08f);
inline constexpr engine::Color kHandle = ui::colour::kSecondaryText.withAlpha(0.8f);

inline constexpr ui::TextStyle kOverlayTitleText = ui::text::kTitle.in(ui::colour::kGold);
inline constexpr ui::TextStyle kRowUserText = ui::text::kBody.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kRowPointsText =
    ui::text::kBodyBold.in(ui::colour::kGold).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kRankingBarTextStyle = ui::text::kBodyBold.in(ui::colour::kGold);
inline constexpr ui::TextStyle kScoresTextStyle = ui::text::kBody.in(ui::colour::kSecondaryText).wrapping();

// The scores overlay's progress figures (both games): six rows from the top,
// filled each time it opens.
inline constexpr Box kScoresProgress = centred("pProgress", {0, 20}, {600, 600});
inline constexpr Box kFirstScoresRow = centred("GuessedPlayers", {0, 250}, {600, 84});
inline constexpr float kScoresRowStep = 100;
inline constexpr float kScoresRowRadius = 20;
inline constexpr Box kScoresRowTitle = centred("Titulo", {-130, 0}, {300, 40});
inline constexpr Box kScoresRowValue = centred("Valor", {150, 0}, {260, 44});
inline constexpr engine::Color kScoresRow = ui::colour::kOptionFace;
inline constexpr ui::TextStyle kScoresRowTitleText =
    ui::text::kSmall.aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr ui::TextStyle kScoresRowValueText =
    ui::text::kBodyBold.aligned(engine::TextAlign::Right).shrinkingToHalf();

// The leaderboard offer: a solid panel placed by the scene, low enough to sit
// between the end panel's score and its COPY RESULT, so that neither GAME OVER,
// the end sentence nor the result is hidden while it is open.
// With larger text it grows (by 32 at 150 %) and its lines draw apart: the
// title and the cross up, the name and SEND down.
inline constexpr Box kOfferBox = centred(kOffer, {}, {620, 340}).growingWithText({0, 64});
inline constexpr engine::Vec2 kOfferTopShift{0, 28}, kOfferBottomShift{0, -24};
inline constexpr Box kOfferTitle = centred("Titulo", {0, 128}, {480, 56}).movingWithText(kOfferTopShift);
inline constexpr Box kOfferScoreBox = centred(kOfferScore, {0, 78}, {560, 44}).movingWithText({0, 8});
inline constexpr Box kOfferNote =
    centred("Nota", {0, 40}, {560, 30}).movingWithText({0, -8});  // also what became of a sent score
// The count of typed characters ("12/16"), in the name field's right end.
inline constexpr Box kOfferLength{"Longitud", ui::Anchor::Right, {-12, 0}, {70, 30}};
inline constexpr Box kOfferStoredNameBox =
    centred(kOfferStoredName, {0, -28}, {520, 60}).movingWithText({0, kOfferBottomShift.y + 4});
inline constexpr Box kOfferNameBox =
    centred(kOfferName, {-50, -28}, {420, 84}).movingWithText({0, kOfferBottomShift.y + 4});
inline constexpr Box kOfferCheckBox =
    centred(kOfferCheck, {214, -28}, {84, 84}).movingWithText({0, kOfferBottomShift.y + 4});
inline constexpr Box kOfferCheckIcon = centred("Check", {}, {48, 48});
inline constexpr Box kOfferCrossIcon = kOfferCheckIcon.named("Cross");
inline constexpr Box kOfferSendBox = centred(kOfferSend, {0, -118}, {520, 80}).movingWithText(kOfferBottomShift);
inline constexpr Box kOfferCloseBox = centred(kOfferClose, {266, 128}, {64, 64}).movingWithText(kOfferTopShift);
inline constexpr float kOfferCheckRadius = 24;
inline constexpr int kOfferNameLimit = 16;
inline constexpr ui::TextStyle kOfferTitleText = ui::text::kTitle.in(ui::colour::kGold);
inline constexpr ui::TextStyle kOfferStoredNameText = ui::text::kTitle.sized(36);

}  // namespace game::gameend
