// Scene 1's layout: named boxes, type sizes, colours and the object names that
// scripts and tests use (docs/scenes.md lists the paths).
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"

namespace game::guesslayout {

inline constexpr int kScene = 1;

// Object names (the end panel's overlays and the leaderboard offer are named by
// the parts both game scenes share, game/scenes/common/GameEndPanels.h).
inline constexpr const char* kRoot = "Guess";
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kScore = "txtScore";
inline constexpr const char* kHighScore = "txtHighScore";
inline constexpr const char* kTitle = "Titulo";
inline constexpr const char* kCarrier = "cartaOro";
inline constexpr const char* kCard = "cartaGuess";
inline constexpr const char* kHintPanel = "pPista";
inline constexpr const char* kHintName = "txtPista";
inline constexpr const char* kCountdown = "Contador";
inline constexpr const char* kCountdownFill = "loadingBar";
inline constexpr const char* kCountdownSeconds = "textIndicator";
inline constexpr const char* kHintButton = "btnPista";
inline constexpr const char* kOptions = "Opciones";
inline constexpr const char* kOptionPrefix = "opcJugador";  // opcJugador0 .. opcJugador3
inline constexpr const char* kOptionText = "Texto";
inline constexpr const char* kResult = "panelResultado";
inline constexpr const char* kPoints = "txtPuntosGanados";
inline constexpr const char* kNextRound = "btnContinuar";
inline constexpr const char* kRightSound = "sonidoAcierto";
inline constexpr const char* kWrongSound = "sonidoFallo";
inline constexpr const char* kEnd = "panelFin";
inline constexpr const char* kEndInside = "pFinInsider";
inline constexpr const char* kFinalScore = "txtScoreFin";
inline constexpr const char* kBest = "txtRecord";
inline constexpr const char* kRewardButton = "btnRewardGame";
inline constexpr const char* kScores = "pScores";
inline constexpr const char* kScoresProgress = "pProgress";
inline constexpr const char* kBottom = "panelBottom";
inline constexpr const char* kPlayAgain = "btnReiniciar";
inline constexpr const char* kMenu = "btnMenu";
inline constexpr const char* kLeaderboardButton = "btnLeaderBoard";
inline constexpr const char* kScoresButton = "btnScores";
inline constexpr const char* kCopyResult = "btnCopiar";

// Positions and sizes on the 720 x 1280 canvas (origin at the centre, y up).
inline constexpr engine::Vec2 kTopBarSize{720, 112};
inline constexpr float kTopBarY = 584;
inline constexpr engine::Vec2 kScoreSize{300, 44};
// The way out during play, at the top bar's left; the score starts right of it.
inline constexpr ui::Box kExitButton = ui::centred("btnAtras", {-316, 0}, {64, 64});
inline constexpr engine::Vec2 kScoreAt{-120, 12};
inline constexpr engine::Vec2 kHighScoreAt{186, 12};
inline constexpr float kCardY = 290;
inline constexpr float kCardScale = 1.1f;
inline constexpr float kCarrierStartX = 800;  // off to the right; slides to 0
inline constexpr engine::Vec2 kHintPanelSize{500, 150};
inline constexpr engine::Vec2 kHintPanelAt{-86, -30};
inline constexpr engine::Vec2 kHintButtonSize{156, 150};
inline constexpr engine::Vec2 kHintButtonAt{258, -30};
inline constexpr float kCountdownWidth = 360;
inline constexpr engine::Vec2 kOptionSize{672, 96};
inline constexpr float kFirstOptionY = -175;
inline constexpr float kOptionStep = 110;
inline constexpr engine::Vec2 kResultSize{672, 440};
inline constexpr float kResultY = -340;
inline constexpr engine::Vec2 kEndSize{672, 930};
inline constexpr float kEndHiddenY = -1500;  // below the screen; slides up to 75
inline constexpr engine::Vec2 kBottomSize{720, 128};
inline constexpr float kBottomY = -576;  // the screen's foot; the banner lifts the end's bottom bar onto its strip
inline constexpr float kFirstCountdown = 10;  // seconds of a round's first hint

// Type sizes.
inline constexpr float kTitleFont = 44;
inline constexpr float kButtonFont = 34;
inline constexpr float kBodyFont = 28;
inline constexpr float kSmallFont = 22;

// Colours.
inline engine::Color accent() { return engine::htmlColor("#2F80ED"); }
inline engine::Color panel() { return engine::htmlColor("#12253A").withAlpha(0.92f); }
inline engine::Color panelSolid() { return engine::htmlColor("#12253A"); }
inline engine::Color option() { return engine::htmlColor("#1B3550"); }
inline engine::Color separator() { return engine::Color::white().withAlpha(0.12f); }
inline engine::Color secondary() { return engine::htmlColor("#B8C4CE"); }
inline engine::Color gold() { return engine::htmlColor("#FFC83D"); }
inline engine::Color rightButton() { return engine::htmlColor("#3DDC84"); }
inline engine::Color wrong() { return engine::htmlColor("#E5484D"); }
// The photo before the answer: a dark silhouette, not its true colours.
inline engine::Color hiddenPhoto() { return engine::htmlColor("#1A2633"); }

}  // namespace game::guesslayout
