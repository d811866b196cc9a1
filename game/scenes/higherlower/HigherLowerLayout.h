// Scene 2's layout: one named box per part (its name is the object's name), the
// text styles and colours from the kit's style, and the texts (docs/scenes.md
// lists the paths). One edit here moves or renames a part.
#pragma once

#include "game/cards/CardLayout.h"
#include "game/scenes/common/GameEndPanels.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"
#include "services/ads/Ads.h"

namespace game::higherlowerlayout {

using ui::Box;
using ui::centred;
using ui::TextStyle;
namespace colour = ui::colour;
namespace text = ui::text;

inline constexpr int kScene = 2;
inline constexpr const char* kRoot = "HigherLower";

// The top line: the way out during play at the left, the running score right
// of it, and the best.
inline constexpr Box kExitButton = centred("btnAtras", {-316, 588}, {64, 64});
inline constexpr Box kScore = centred("Score", {-110, 588}, {320, 48});
inline constexpr Box kHighScore = centred("HighScore", {170, 588}, kScore.size);

// The two card views (the card's own size); card 1 waits above the screen and
// slides down on a first round, card 2 grows from nothing.
inline constexpr engine::Vec2 kCardSize{cardlayout::full::kWidth, cardlayout::full::kHeight};
inline constexpr Box kCard1 = centred("Carta1", {0, 900}, kCardSize);
inline constexpr Box kCard2 = centred("Carta2", {0, -215}, kCardSize);

// The question between the cards.
inline constexpr Box kQuestion = centred("Pregunta", {0, 20}, {672, 160});
inline constexpr Box kNameHas = centred("NameHas", {0, 46}, {672, 44});
inline constexpr Box kAttribute = centred("Attribute", {0, -6}, {672, 56});
inline constexpr Box kThanName = centred("ThanName", {0, -56}, {672, 44});

// The answer buttons sit above the banner strip; the result panels cover them,
// one row high, so that card 2 stays whole above them (its bottom row holds the
// value asked on PASSING and PHYSICAL).
inline constexpr float kBannerTop = -ui::metric::kCanvasHeight / 2 + ads::kBannerHeight;
inline constexpr float kAnswerGap = 64;  // between the banner strip and the answer buttons
inline constexpr engine::Vec2 kAnswerSize{312, 96};
inline constexpr Box kHigher = centred("Higher", {-168, kBannerTop + kAnswerGap + kAnswerSize.y / 2}, kAnswerSize);
inline constexpr Box kLower = kHigher.named("Lower").movedTo({168, kHigher.at.y});
inline constexpr Box kCorrect = centred("Correct", {0, kHigher.at.y}, {672, 120});
inline constexpr Box kCorrectTitle = centred("Titulo", {-216, 0}, {160, 56});
inline constexpr Box kCorrectScore = centred("Points", {-80, 0}, {100, 56});
inline constexpr Box kContinue = centred("Continue", {160, 0}, {320, 88});
inline constexpr Box kIncorrect = kCorrect.named("Incorrect");
inline constexpr Box kIncorrectTitle = centred("Titulo", {-186, 0}, {260, 56});
inline constexpr Box kIncorrectNote = centred("Nota", {150, 26}, {300, 32});
inline constexpr Box kRecord = centred("Record", {150, -18}, {300, 52});

// The end panel waits below the screen and slides up to 0; it covers the
// result panels once it is up. Its inner part takes its whole size.
inline constexpr Box kEnd = centred("Fin", {0, -1400}, {672, 1040});
inline constexpr Box kEndInside = centred(gameend::kInside, {}, kEnd.size);
inline constexpr Box kEndTitle = centred("Titulo", {0, 320}, {600, 60});
inline constexpr Box kEndMessage = centred("Mensaje", {0, 200}, {620, 140});
inline constexpr Box kEndScoreTitle = centred("ScoreTitulo", {0, 100}, {600, 36});
inline constexpr Box kEndScore = centred("ScoreFin", {0, 40}, {600, 90});
inline constexpr Box kEndMenu = centred("Menu", {0, -230}, {600, 420});
inline constexpr Box kNewGame = centred("NewGame", {0, 110}, {560, 96});
inline constexpr Box kGoMenu = centred("GoMenu", {0, -6}, kNewGame.size);
inline constexpr Box kRankingButton = centred("TopRanking", {-144, -116}, {272, 88});
inline constexpr Box kScoresButton = kRankingButton.named("Scores").movedTo({144, kRankingButton.at.y});
// Alone in its row: it widens with larger text (to 360 at 150 %).
// Wider, a little taller and lower with larger text, clear of the buttons above.
inline constexpr Box kCopyResult =
    centred("CopiarResultado", {0, -210}, {300, 64}).growingWithText({120, 24}).movingWithText({0, -12});
// BACK, in the end panel's top right corner while an overlay is up.
inline constexpr Box kOverlayBack = centred("Volver", {220, kEnd.size.y / 2 - 60}, {170, 64});
// The leaderboard offer, above everything: over the end panel's buttons (it is
// answered or closed first), below the score and above COPY RESULT.
inline constexpr Box kOffer = gameend::kOfferBox.movedTo({0, kEndMenu.at.y});

// Text styles: one-line labels shrink to half their size.
inline constexpr TextStyle kScoreText =
    text::kTitle.sized(ui::type::kTitle * 0.8f).aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kHighScoreText =
    text::kBodyBold.in(colour::kGold).aligned(engine::TextAlign::Right).shrinkingToHalf();
inline constexpr TextStyle kQuestionText = text::kBodyBold.shrinkingToHalf();
inline constexpr TextStyle kAttributeText = text::kTitle.in(colour::kHigherLowerAccent).shrinkingToHalf();
inline constexpr TextStyle kRightText =
    text::kTitle.in(colour::kRight).aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kPointsText =
    text::kTitle.in(colour::kGold).aligned(engine::TextAlign::Right).shrinkingToHalf();
inline constexpr TextStyle kWrongText =
    text::kTitle.in(colour::kWrongText).aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kRecordText = text::kTitle.shrinkingToHalf();
inline constexpr TextStyle kNoteText = text::kSmall.shrinkingToHalf();
inline constexpr TextStyle kEndTitleText = text::kTitle.in(colour::kWrongText).shrinkingToHalf();
inline constexpr TextStyle kEndMessageText = text::kBodyBold.shrinkingToHalf().wrapping();
inline constexpr TextStyle kEndScoreText = text::kTitle.sized(72).in(colour::kGold).shrinkingToHalf();
// The card views' labels, on the card's face.
inline constexpr engine::Color kCardText = colour::kCardText;

// Colours of the buttons and panels.
inline constexpr engine::Color kAccent = colour::kHigherLowerAccent;
inline constexpr engine::Color kResultPanel = colour::kPanelSolid;  // over the answer buttons
inline constexpr engine::Color kEndPanel = colour::kPanelSolid;

// Texts.
inline constexpr const char* kScoreStartText = N_("SCORE: 0");
inline constexpr const char* kHighScoreStartText = N_("HIGHSCORE: -");

}  // namespace game::higherlowerlayout
