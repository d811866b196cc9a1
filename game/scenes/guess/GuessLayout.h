// Scene 1's layout: one named box per part (its name is the object's name), the
// text styles and colours from the kit's style, and the texts (docs/scenes.md
// lists the paths; the end panel's overlays and the leaderboard offer are named
// by the parts both game scenes share, game/scenes/common/GameEndLayout.h).
// One edit here moves or renames a part.
#pragma once

#include "game/cards/CardLayout.h"
#include "game/scenes/common/GameEndLayout.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"

namespace game::guesslayout {

using ui::Box;
using ui::centred;
using ui::TextStyle;
namespace colour = ui::colour;
namespace metric = ui::metric;
namespace text = ui::text;

inline constexpr int kScene = 1;
inline constexpr const char* kRoot = "Guess";


// The top bar across the top of the screen: the way out during play at its
// left, the score right of it, the best, the title.
inline constexpr Box kTopBar =
    centred("TopBar", {0, metric::kCanvasHeight / 2 - metric::kTopBarHeight / 2}, {720, metric::kTopBarHeight});
inline constexpr Box kTopBarLine = centred("Separador", {0, -55}, {720, 2});
inline constexpr Box kExitButton = centred("btnAtras", {-316, 0}, {64, 64});
inline constexpr Box kScore = centred("txtScore", {-120, 12}, {300, 44});
inline constexpr Box kHighScore = kScore.named("txtHighScore").movedTo({186, 12});
inline constexpr Box kTitle = centred("Titulo", {0, -30}, {672, 28});

// The card carrier under the top bar: it starts off to the right and slides to 0.
inline constexpr float kCardScale = 1.1f;
inline constexpr engine::Vec2 kCardSize{cardlayout::full::kWidth, cardlayout::full::kHeight};
inline constexpr Box kCarrier = centred("cartaOro", {800, ui::bottomOf(kTopBar) - 238}, kCardSize);
inline constexpr const char* kCard = "cartaGuess";
// The guess card's twelve elements by place (photo, rating, position, flag,
// crest, the six attributes, name).
inline constexpr const char* kElementPaths[12] = {"Foto",          "Media",         "Posicion",
                                                  "Bandera",       "Escudo",        "Atributos/PAC",
                                                  "Atributos/SHO", "Atributos/PAS", "Atributos/DRI",
                                                  "Atributos/DEF", "Atributos/PHY", "Nombre"};

// The hint panel with its countdown, and the hint button beside it, under the card.
inline constexpr Box kHintPanel = centred("pPista", {-86, -30}, {500, 150});
inline constexpr Box kHintTitle = centred("Titulo", {0, 48}, {440, 26});
inline constexpr Box kHintName = centred("txtPista", {0, 8}, {440, 52});
inline constexpr Box kCountdown = centred("Contador", {0, -44}, {460, 40});
inline constexpr Box kCountdownTrack = centred("Barra", {-40, 0}, {360, 14});
inline constexpr Box kCountdownFill = kCountdownTrack.named("loadingBar");
inline constexpr Box kCountdownSeconds = centred("textIndicator", {195, 0}, {70, 40});
inline constexpr float kCountdownRadius = 7;
inline constexpr float kFirstCountdown = 10;  // seconds of a round's first hint
inline constexpr Box kHintButton = centred("btnPista", {258, kHintPanel.at.y}, {156, kHintPanel.size.y});
inline constexpr Box kHintIcon = centred("Icono", {0, 22}, {60, 60});
inline constexpr Box kHintCaption = centred("Texto", {0, -42}, {140, 36});

// The four options, and the result panel in their place.
inline constexpr Box kOptions = centred("Opciones", {0, -340}, {672, 440});
inline constexpr const char* kOptionPrefix = "opcJugador";  // opcJugador0 .. opcJugador3
inline constexpr Box kFirstOption = centred("opcJugador0", {0, 165}, {672, 96});
inline constexpr float kOptionStep = 110;
inline constexpr const char* kOptionText = "Texto";  // a button's caption
inline constexpr float kCaptionInset = 40;           // a caption is this much narrower than its button
inline constexpr Box kResult = kOptions.named("panelResultado");
inline constexpr Box kPoints = centred("txtPuntosGanados", {0, 90}, {600, 140});
// Above the points: a right answer says so (a check and a word) besides the panel's colour.
inline constexpr Box kRightWord = centred("txtAcierto", {0, 184}, {560, 44});
inline constexpr Box kRightWordIcon = centred("Icono", {-110, 0}, {40, 40});
inline constexpr Box kRightWordText = centred("Texto", {30, 0}, {220, 44});
inline constexpr const char* kRightWordCaption = N_("RIGHT!");
inline constexpr Box kNextRound = centred("btnContinuar", {0, -110}, {560, 96});
inline constexpr const char* kRightSound = "sonidoAcierto";
inline constexpr const char* kWrongSound = "sonidoFallo";

// The end panel waits below the screen and slides up; its skirt runs on under
// the bottom bar.
inline constexpr Box kEnd = centred("panelFin", {0, -1500}, {672, 930});
inline constexpr Box kEndSkirt = centred("Faldon", {0, -kEnd.size.y / 2 - 70}, {kEnd.size.x, 220});
inline constexpr Box kEndInside = centred(gameend::kInside, {}, kEnd.size);
inline constexpr Box kEndTitle = centred("Titulo", {0, 385}, {600, 64});
inline constexpr Box kFinalScoreTitle = centred("ScoreTitulo", {0, 295}, {600, 32});
inline constexpr Box kFinalScore = centred("txtScoreFin", {0, 215}, {600, 130});
inline constexpr Box kEndLine = centred("Separador", {0, 135}, {560, 2});
inline constexpr Box kBestTitle = centred("RecordTitulo", {0, 90}, {600, 32});
inline constexpr Box kBest = centred("txtRecord", {0, 35}, {600, 72});
inline constexpr Box kRewardButton = centred("btnRewardGame", {0, -170}, {560, 150});
inline constexpr Box kRewardIcon = centred("Icono", {-210, 0}, {64, 64});
inline constexpr Box kRewardCaption = centred("Texto", {40, 28}, {380, 48});
inline constexpr Box kRewardState = centred("Estado", {40, -28}, {380, 34});
inline constexpr float kRewardRadius = 32;
// The leaderboard offer (shown instead of the video offer) sits under the best
// score, COPY RESULT under both.
inline constexpr Box kOffer = gameend::kOfferBox.movedTo({0, -188});
// Alone in its row: it widens with larger text (to 360 at 150 %).
// Wider and a little taller with larger text, and lower, clear of the grown offer.
inline constexpr Box kCopyResult =
    centred("btnCopiar", {0, -410}, {300, 64}).growingWithText({120, 24}).movingWithText({0, -24});

// The end screen's bottom bar at the screen's foot (the banner lifts it onto its strip).
inline constexpr Box kBottom = centred("panelBottom", {0, -metric::kCanvasHeight / 2 + 64}, {720, 128});
inline constexpr Box kPlayAgain = centred("btnReiniciar", {-186, 0}, {300, 96});
inline constexpr Box kMenu = centred("btnMenu", {48, 0}, {96, 96});
inline constexpr Box kLeaderboardButton = kMenu.named("btnLeaderBoard").movedTo({168, 0});
inline constexpr Box kScoresButton = kMenu.named("btnScores").movedTo({288, 0});
inline constexpr Box kTileIcon = centred("Icono", {}, {52, 52});
inline constexpr const char* kScores = gameend::kScores;

// Text styles: one-line labels shrink to half their size.
inline constexpr TextStyle kScoreText =
    text::kTitle.sized(ui::type::kTitle * 0.8f).aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kHighScoreText =
    text::kBodyBold.in(colour::kGold).aligned(engine::TextAlign::Right).shrinkingToHalf();
inline constexpr TextStyle kTitleText = text::kSmall.in(colour::kGuessAccentText).shrinkingToHalf();
inline constexpr TextStyle kCaptionText = text::kButton.shrinkingToHalf();
inline constexpr TextStyle kSmallCaptionText = text::kBodyBold.shrinkingToHalf();
// The options' names, a little smaller than a button's caption (shrinking as far as one).
inline constexpr TextStyle kOptionTextStyle = kCaptionText.sized(ui::type::kBody + 4);
inline constexpr TextStyle kHintTitleText = text::kSmall.shrinkingToHalf();
inline constexpr TextStyle kHintNameText = text::kTitle.sized(40).in(colour::kPrimaryText).shrinkingToHalf();
inline constexpr TextStyle kSecondsText = text::kTitle.sized(32).in(colour::kGold).shrinkingToHalf();
// Dark on the right answer's light panel, as the word beside it.
inline constexpr TextStyle kPointsText = text::kTitle.sized(110).in(colour::kPanelSolid).shrinkingToHalf();
// Dark on the right answer's light panel.
inline constexpr TextStyle kRightWordStyle =
    text::kTitle.sized(40).in(colour::kPanelSolid).aligned(engine::TextAlign::Left);
inline constexpr TextStyle kEndTitleText = text::kTitle.sized(56).in(colour::kWrongText).shrinkingToHalf();
inline constexpr TextStyle kEndCaptionText = text::kSmall.shrinkingToHalf();
inline constexpr TextStyle kFinalScoreText = text::kTitle.sized(120).in(colour::kGold).shrinkingToHalf();
inline constexpr TextStyle kBestText = text::kTitle.sized(64).shrinkingToHalf();
inline constexpr TextStyle kRewardStateText = text::kSmall.in(colour::kGold).shrinkingToHalf();

// Colours.
inline constexpr engine::Color kAccent = colour::kGuessAccent;
inline constexpr engine::Color kAccentButton = colour::kGuessAccentDeep;  // under white captions
inline constexpr engine::Color kBar = colour::kPanel;                     // the top bar
inline constexpr engine::Color kEndPanel = colour::kPanelSolid;
inline constexpr engine::Color kOption = colour::kOptionFace;
inline constexpr engine::Color kLine = colour::kBorder;
// The photo before the answer: a dark silhouette, not its true colours.
inline constexpr engine::Color kHiddenPhoto = colour::kSilhouette;
// The result panel before an answer: the wrong colour, invisible.
inline constexpr engine::Color kResultBefore = colour::kWrong.withAlpha(0);
inline constexpr float kOptionRadius = ui::metric::kPillRadius;
inline constexpr float kTileRadius = ui::metric::kTileRadius;

}  // namespace game::guesslayout
