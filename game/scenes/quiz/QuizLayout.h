// The quiz screens' layout: one named box per part (its name is the object's
// name), the text styles and colours from the kit's style, and the counts of
// the lists (docs/scenes.md lists the paths). One edit here moves or renames a part.
#pragma once

#include "game/cards/CardLayout.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "game/ui/Tr.h"

namespace game::quizlayout {

using ui::Anchor;
using ui::Box;
using ui::centred;
using ui::TextStyle;
namespace colour = ui::colour;
namespace metric = ui::metric;
namespace text = ui::text;

inline constexpr const char* kRoot = "pQuiz";

// Counts: the rosters' answers fit 12 letters a row and 24 letter buttons.
inline constexpr int kSlotsPerRow = 12;
inline constexpr int kLetterButtons = 24;
inline constexpr int kLetterColumns = 8;
inline constexpr int kCardButtons = 32;
inline constexpr int kGridColumns = 4;

// The header across the top of the screen: back or home, the title, the
// progress, the coins.
inline constexpr Box kHeader =
    centred("Cabecera", {0, metric::kCanvasHeight / 2 - metric::kTopBarHeight / 2}, {720, metric::kTopBarHeight});
inline constexpr Box kBack = centred("Back", {-292, 0}, {88, 88});
inline constexpr Box kHome = kBack.named("Home");
inline constexpr float kRoundRadius = 44;
inline constexpr Box kHeaderIcon = centred("Icono", {}, {48, 48});
inline constexpr Box kTitle = centred("Titulo", {-60, 16}, {300, 56});
inline constexpr Box kProgress = centred("Progreso", {-60, -30}, {300, 30});
inline constexpr Box kCoinIcon = centred("IconoMonedas", {206, 0}, {40, 40});
inline constexpr Box kCoins = centred("Monedas", {290, 0}, {120, 48});

// The league list: six entries from the top, each with its name, its progress
// bar, PLAY and, on leagues 2 to 5, the lock over PLAY.
inline constexpr Box kLeagues = centred("Ligas", {}, {720, 1000});
inline constexpr const char* kLeague = "Liga";  // + 0..5
inline constexpr Box kFirstLeague = centred("Liga0", {0, 400}, {672, 150});
inline constexpr engine::Vec2 kLeagueStep{0, kFirstLeague.size.y + 14};  // one below the other
inline constexpr Box kLeagueName = centred("Nombre", {-130, 34}, {360, 48});
inline constexpr Box kBar = centred("Barra", {-126, -30}, {380, 22});
inline constexpr Box kBarFill = centred("Relleno", {}, kBar.size);
inline constexpr float kBarRadius = kBar.size.y / 2;
inline constexpr Box kBarCount = centred("Cuenta", {250, 0}, {120, 30});
inline constexpr Box kBarComplete = centred("Completo", {170, 56}, {40, 40});
inline constexpr Box kOpen = centred("Abrir", {226, 0}, {160, 80});
inline constexpr Box kLock = kOpen.named("Candado");
inline constexpr float kLockRadius = kLock.size.y / 2;
inline constexpr Box kLockIcon = centred("Icono", {-40, 0}, {36, 36});
inline constexpr Box kLockThreshold = centred("Umbral", {24, 0}, {70, 40});

// The level screen: a scrolling grid of card buttons, four to a row, anchored
// to the grid's top; each button grows about its centre.
inline constexpr Box kLevel = centred("Nivel", {}, {720, 1280});
inline constexpr Box kLevelView = centred("Vista", {0, -40}, {672, 980});
inline constexpr engine::Vec2 kCardTile{160, 200};  // a card button's cell
inline constexpr float kGridPadding = 20;           // above the first row and below the last
inline constexpr float kGridHeight =
    static_cast<float>((kCardButtons + kGridColumns - 1) / kGridColumns) * kCardTile.y + 2 * kGridPadding;
inline constexpr Box kGrid{"Grid", Anchor::StretchTop, {}, {0, kGridHeight}};
inline constexpr const char* kCardButton = "Carta";  // + 0..31
inline constexpr float kCardButtonInset = 12;        // a button is this much smaller than its cell
inline constexpr Box kFirstCardButton = Box{"Carta0",
                                            Anchor::Top,
                                            {0, -kGridPadding - kCardTile.y / 2},
                                            {kCardTile.x - kCardButtonInset, kCardTile.y - kCardButtonInset}}
                                            .pivotingAtCentre();
inline constexpr float kCardButtonRadius = metric::kTileRadius;
inline constexpr const char* kMiniCard = "Mini";
inline constexpr Box kMiniFrame = centred("Marco", {}, metric::kMiniCard);
inline constexpr float kMiniFrameRadius = 10;
inline constexpr Box kSolvedMark = centred("Resuelto", {44, 68}, {40, 40});

// The puzzle: the card, two rows of answer slots, the letter buttons, CLEAR
// (and "SOLVED!" in its place) and the three hints.
inline constexpr Box kPuzzle = centred("Puzzle", {}, {720, 1280});
inline constexpr float kPuzzleCardScale = 0.72f;
inline constexpr Box kPuzzleCard =
    centred("CartaQuiz", {0, 318}, {cardlayout::full::kWidth, cardlayout::full::kHeight});
inline constexpr Box kRow1 = centred("Fila1", {0, 100}, {720, 58});
inline constexpr Box kRow2 = kRow1.named("Fila2").movedTo({0, 32});
inline constexpr const char* kSlot = "Hueco";  // + 0..11
inline constexpr Box kFirstSlot = centred("Hueco0", {}, {48, kRow1.size.y});
inline constexpr float kSlotGap = 5;
inline constexpr float kSlotRadius = 10;
inline constexpr const char* kSlotLetter = "Letra";
inline constexpr Box kLetters = centred("Letras", {0, -140}, {720, 240});
inline constexpr const char* kLetter = "Letra";  // + 0..23
inline constexpr Box kFirstLetter = centred("Letra0", {0, 80}, {74, 70});
inline constexpr float kLetterGap = 8;
inline constexpr float kLetterRadius = 18;
inline constexpr Box kClear = centred("Borrar", {0, -320}, {220, 72});
// "SOLVED!" takes CLEAR's place once the name is spelt (nothing is left to
// clear), so the card's stats and the answer stay in sight; it takes the taps
// that would reach CLEAR under it.
inline constexpr Box kCompleted = centred("Completado", {0, kClear.at.y}, {300, 80});
inline constexpr float kCompletedRadius = kCompleted.size.y / 2;
inline constexpr Box kCompletedText = centred("Texto", {}, {280, 70});
// A refused name says so in a word, where "SOLVED!" would be (a shake and a buzz alone do not tell everyone).
// White on a quiet face, with a cross in the wrong colour; taps reach CLEAR under it.
inline constexpr Box kRefused = kCompleted.named("Rechazado").resized({360, 80});
inline constexpr Box kRefusedIcon = centred("Icono", {-136, 0}, {40, 40});
inline constexpr Box kRefusedCaption = centred("Texto", {24, 0}, {260, 70});
inline constexpr const char* kRefusedText = N_("NOT THE NAME");
inline constexpr Box kHintLetter = centred("PistaLetra", {-228, -440}, {208, 112});
inline constexpr Box kHintDelete = kHintLetter.named("PistaDelete").movedTo({0, kHintLetter.at.y});
inline constexpr Box kHintSolve = kHintLetter.named("PistaResultado").movedTo({228, kHintLetter.at.y});
inline constexpr Box kHintIcon = centred("Icono", {-56, 22}, {40, 40});
inline constexpr Box kHintName = centred("Nombre", {24, 22}, {120, 36});
inline constexpr Box kHintPriceIcon = centred("IconoPrecio", {-30, -28}, {28, 28});
inline constexpr Box kHintPrice = centred("Precio", {24, -28}, {90, 36});

// Text styles: one-line labels shrink to half their size.
inline constexpr TextStyle kTitleText = text::kTitle.shrinkingToHalf();
inline constexpr TextStyle kProgressText = text::kSmall.shrinkingToHalf();
inline constexpr TextStyle kCoinsText =
    text::kBodyBold.in(colour::kGold).aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kLeagueNameText = text::kBodyBold.aligned(engine::TextAlign::Left).shrinkingToHalf();
inline constexpr TextStyle kBarCountText = text::kSmall.shrinkingToHalf();
inline constexpr TextStyle kLockText = text::kSmall.in(colour::kPrimaryText).shrinkingToHalf();
inline constexpr TextStyle kSlotText = text::kBodyBold.shrinkingToHalf();
inline constexpr TextStyle kLetterText = text::kButton.shrinkingToHalf();
// Dark on the right answer's light green, as the result panels read.
inline constexpr TextStyle kSolvedText = kLetterText.in(colour::kCardText);
inline constexpr TextStyle kHintNameText = text::kSmall.in(colour::kPrimaryText).shrinkingToHalf();
inline constexpr TextStyle kHintPriceText = text::kBodyBold.in(colour::kGold).shrinkingToHalf();

// Colours.
inline constexpr engine::Color kAccent = colour::kQuizAccent;
inline constexpr engine::Color kPanel = colour::kPanel;
inline constexpr engine::Color kSlotColour = colour::kWell;
inline constexpr engine::Color kLocked = colour::kDisabled;
inline constexpr engine::Color kSolved = colour::kRight;
inline constexpr engine::Color kRefusedFace = colour::kQuietButton;
inline constexpr engine::Color kRefusedMark = colour::kWrong;
inline constexpr engine::Color kCardButtonFace = colour::kPale.withAlpha(0.5f);
// An unsolved card's photo: a black silhouette.
inline constexpr engine::Color kUnsolvedPhoto = engine::Color::black();

}  // namespace game::quizlayout
