// The quiz screens' layout: boxes, sizes, colours and the object names scripts
// and tests use (docs/scenes.md lists the paths).
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"

namespace game::quizlayout {

// Object names.
inline constexpr const char* kRoot = "pQuiz";
inline constexpr const char* kHeader = "Cabecera";
inline constexpr const char* kBack = "Back";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kCoins = "Monedas";
inline constexpr const char* kProgress = "Progreso";
inline constexpr const char* kLeagues = "Ligas";  // panelPrincipalLevels
inline constexpr const char* kLeague = "Liga";    // + 0..5
inline constexpr const char* kBar = "Barra";
inline constexpr const char* kOpen = "Abrir";
inline constexpr const char* kLock = "Candado";
inline constexpr const char* kLevel = "Nivel";  // the level screen
inline constexpr const char* kLevelView = "Vista";
inline constexpr const char* kGrid = "Grid";         // gridLevelCartasMini
inline constexpr const char* kCardButton = "Carta";  // + 0..31
inline constexpr const char* kPuzzle = "Puzzle";     // panelQuizGame
inline constexpr const char* kPuzzleCard = "CartaQuiz";
inline constexpr const char* kRow1 = "Fila1";
inline constexpr const char* kRow2 = "Fila2";
inline constexpr const char* kSlot = "Hueco";  // + 0..11
inline constexpr const char* kLetters = "Letras";
inline constexpr const char* kLetter = "Letra";  // + 0..23
inline constexpr const char* kClear = "Borrar";
inline constexpr const char* kHintLetter = "PistaLetra";
inline constexpr const char* kHintDelete = "PistaDelete";
inline constexpr const char* kHintSolve = "PistaResultado";
inline constexpr const char* kCompleted = "Completado";

// Counts: the rosters' answers fit 12 letters a row and 24 letter buttons.
inline constexpr int kSlotsPerRow = 12;
inline constexpr int kLetterButtons = 24;
inline constexpr int kLetterColumns = 8;
inline constexpr int kCardButtons = 32;
inline constexpr int kGridColumns = 4;

// Boxes on the 720 x 1280 canvas (origin at the centre, y up).
inline constexpr float kHeaderY = 584;
inline constexpr engine::Vec2 kLeagueSize{672, 150};
inline constexpr float kLeaguesTopY = 400;
inline constexpr float kLeagueGap = 14;
inline constexpr engine::Vec2 kLevelViewSize{672, 980};
inline constexpr float kLevelViewY = -40;
inline constexpr engine::Vec2 kCardTile{160, 200};
inline constexpr float kPuzzleCardY = 318;
inline constexpr float kPuzzleCardScale = 0.72f;
inline constexpr engine::Vec2 kSlotSize{48, 58};
inline constexpr float kSlotGap = 5;
inline constexpr float kRow1Y = 100;
inline constexpr float kRow2Y = 32;
inline constexpr engine::Vec2 kLetterSize{74, 70};
inline constexpr float kLetterGap = 8;
inline constexpr float kLettersTopY = -60;
inline constexpr float kClearY = -320;
inline constexpr engine::Vec2 kHintSize{208, 112};
inline constexpr float kHintsY = -440;

// Type sizes.
inline constexpr float kTitleFont = 44;
inline constexpr float kButtonFont = 34;
inline constexpr float kBodyFont = 28;
inline constexpr float kSmallFont = 22;

// Colours.
inline engine::Color accent() { return engine::htmlColor("#9B51E0"); }
inline engine::Color panel() { return engine::htmlColor("#12253A").withAlpha(0.92f); }
inline engine::Color border() { return engine::Color{1, 1, 1, 0.12f}; }
inline engine::Color secondary() { return engine::htmlColor("#B8C4CE"); }
inline engine::Color gold() { return engine::htmlColor("#FFC83D"); }
inline engine::Color right() { return engine::htmlColor("#80BA83"); }
inline engine::Color disabled() { return engine::htmlColor("#5B6670"); }
inline engine::Color slot() { return engine::htmlColor("#0E1C2C"); }

}  // namespace game::quizlayout
