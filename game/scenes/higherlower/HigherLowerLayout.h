// Scene 2's layout: named boxes, type sizes, colours and the object names that
// scripts and tests use (docs/scenes.md lists the paths).
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"

namespace game::higherlowerlayout {

inline constexpr int kScene = 2;

// Object names.
inline constexpr const char* kRoot = "HigherLower";
inline constexpr const char* kCard1 = "Carta1";
inline constexpr const char* kCard2 = "Carta2";
inline constexpr const char* kQuestion = "Pregunta";
inline constexpr const char* kNameHas = "NameHas";
inline constexpr const char* kAttribute = "Attribute";
inline constexpr const char* kThanName = "ThanName";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kHighScore = "HighScore";
inline constexpr const char* kHigher = "Higher";
inline constexpr const char* kLower = "Lower";
inline constexpr const char* kCorrect = "Correct";
inline constexpr const char* kCorrectScore = "Points";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kIncorrect = "Incorrect";
inline constexpr const char* kRecord = "Record";
inline constexpr const char* kEnd = "Fin";
inline constexpr const char* kEndMessage = "Mensaje";
inline constexpr const char* kEndScore = "ScoreFin";
inline constexpr const char* kEndMenu = "Menu";
inline constexpr const char* kNewGame = "NewGame";
inline constexpr const char* kGoMenu = "GoMenu";
inline constexpr const char* kRankingButton = "TopRanking";
inline constexpr const char* kScoresButton = "Scores";
inline constexpr const char* kOverlayBack = "Volver";
inline constexpr const char* kCopyResult = "CopiarResultado";

// Positions on the 720 x 1280 canvas (origin at the centre, y up).
inline constexpr engine::Vec2 kCard2At{0, -215};
inline constexpr float kCard1StartY = 900;  // above the screen; slides down on a first round
// The way out during play, at the top left; the score starts right of it.
inline constexpr ui::Box kExitButton = ui::centred("btnAtras", {-316, 588}, {64, 64});
inline constexpr engine::Vec2 kScoreAt{-110, 588};
inline constexpr engine::Vec2 kHighScoreAt{170, 588};
inline constexpr engine::Vec2 kScoreSize{320, 48};
inline constexpr float kNameHasY = 66;
inline constexpr float kAttributeY = 14;
inline constexpr float kThanNameY = -36;
inline constexpr engine::Vec2 kAnswerSize{312, 96};
inline constexpr float kAnswerY = -448;  // above the banner strip
inline constexpr float kAnswerX = 168;
inline constexpr engine::Vec2 kResultSize{672, 196};
inline constexpr float kResultY = -420;
inline constexpr engine::Vec2 kEndSize{672, 1040};  // covers the result panels once it is up
inline constexpr float kEndHiddenY = -1400;         // below the screen; slides up to 0

// Type sizes.
inline constexpr float kTitleFont = 44;
inline constexpr float kButtonFont = 34;
inline constexpr float kBodyFont = 28;
inline constexpr float kSmallFont = 22;

// Colours.
inline engine::Color accent() { return engine::htmlColor("#F2994A"); }
inline engine::Color panel() { return engine::htmlColor("#12253A").withAlpha(0.92f); }
inline engine::Color panelSolid() { return engine::htmlColor("#12253A"); }
inline engine::Color secondary() { return engine::htmlColor("#B8C4CE"); }
inline engine::Color gold() { return engine::htmlColor("#FFC83D"); }
inline engine::Color right() { return engine::htmlColor("#80BA83"); }
inline engine::Color rightButton() { return engine::htmlColor("#3DDC84"); }
inline engine::Color wrong() { return engine::htmlColor("#E5484D"); }
inline engine::Color cardLabel() { return engine::htmlColor("#212121"); }

}  // namespace game::higherlowerlayout
