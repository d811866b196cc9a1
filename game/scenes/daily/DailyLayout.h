// The daily panel over the menu: today's date and day number, the three daily
// games with their state, the streak with its freezes and rule. Names are the
// object paths docs/scenes.md lists. Numbers on the 720 x 1280 canvas.
#pragma once

#include "engine/platform/Colour.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"

namespace game::dailylayout {

namespace colours = ui::colour;

inline constexpr const char* kPanel = "panelDiario";
// Above the middle, like the settings card, so the banner strip covers none of it.
inline constexpr float kCardWidth = 656;
// With larger text the card grows downward (its top stays) to make room for
// the streak's taller figures.
inline constexpr float kCardGrowth = 96;
inline constexpr ui::Box kCard = ui::centred("Tarjeta", {0, 60}, {kCardWidth, 1000})
                                     .growingWithText({0, kCardGrowth})
                                     .movingWithText({0, -kCardGrowth / 2});
inline constexpr float kInset = 36;
inline constexpr float kRowWidth = kCardWidth - 2 * kInset;

// From the card's top edge down.
inline constexpr ui::Box kIcon{"Icono", ui::Anchor::TopLeft, {kInset, -32}, {48, 48}};
// The title grows about its middle, level with the buttons beside it, so that
// it keeps clear of the date under it.
inline constexpr ui::Box kTitle = ui::Box{"Titulo", ui::Anchor::Top, {0, -56}, {400, 56}}.pivotingAtCentre();
inline constexpr ui::Box kClose{"btnCerrar", ui::Anchor::TopRight, {-kInset, -24}, {64, 64}};
inline constexpr ui::Box kDate{"txtFecha", ui::Anchor::Top, {0, -92}, {kRowWidth, 34}};
inline constexpr ui::Box kRule{"Linea", ui::Anchor::Top, {0, -140}, {kCardWidth - 48, ui::metric::kBorderWidth}};

// The three games' rows, the first at kFirstRow, each kRowStep under the last.
inline constexpr ui::Box kRow{"", ui::Anchor::Top, {0, -160}, {kRowWidth, 132}};
inline constexpr float kRowStep = 148;
inline constexpr const char* kRowNames[3] = {"Adivina", "MayorMenor", "Quiz"};
inline constexpr ui::Box kRowStripe{"Color", ui::Anchor::Left, {0, 0}, {12, 132}};
// The name and state on the left, SHARE and PLAY on the right, side by side.
inline constexpr ui::Box kRowName{"Nombre", ui::Anchor::TopLeft, {32, -24}, {228, 40}};
inline constexpr ui::Box kRowState{"txtEstado", ui::Anchor::BottomLeft, {32, 24}, {228, 34}};
inline constexpr ui::Box kShare{"btnCompartir", ui::Anchor::Right, {-182, 0}, {136, 72}};
inline constexpr ui::Box kPlay{"btnJugar", ui::Anchor::Right, {-16, 0}, {156, 72}};

// Under the rows: what a replay is, and what SHARE did.
inline constexpr ui::Box kPractice{"txtPractica", ui::Anchor::Top, {0, -612}, {kRowWidth, 56}};
inline constexpr ui::Box kCopied{"txtCopiado", ui::Anchor::Top, {0, -672}, {kRowWidth, 30}};
// Where the result card's picture went: its name, then its folder (one line each, shrunk to fit).
inline constexpr ui::Box kPicture{"txtImagen", ui::Anchor::Top, {0, -704}, {kRowWidth, 28}};
inline constexpr ui::Box kFolder{"txtCarpeta", ui::Anchor::Top, {0, -734}, {kRowWidth, 28}};
inline constexpr ui::Box kRuleStreak = kRule.movedTo({0, -772});

// The streak: three figures side by side, then the freeze rule in one line.
// A figure's value and caption each take the height their line needs: the box
// grows downward for both, and what follows moves down with it.
inline constexpr float kFigureGrowth = 72;
inline constexpr ui::Box kFigure =
    ui::Box{"", ui::Anchor::Top, {-200, -796}, {184, 100}}.growingWithText({0, kFigureGrowth});
inline constexpr float kFigureStep = 200;
inline constexpr const char* kFigureNames[3] = {"Racha", "Mejor", "Congelaciones"};
inline constexpr ui::Box kFigureValue{"Valor", ui::Anchor::Top, {0, -6}, {184, 52}};
inline constexpr ui::Box kFigureLabel{"Texto", ui::Anchor::Bottom, {0, 10}, {184, 28}};
inline constexpr ui::Box kFreezeRule =
    ui::Box{"txtRegla", ui::Anchor::Top, {0, -918}, {kRowWidth, 52}}.movingWithText({0, -kFigureGrowth});

// STATS, left of the cross.
inline constexpr ui::Box kStats{"btnEstadisticas", ui::Anchor::TopRight, {-(kInset + 80), -24}, {64, 64}};

inline constexpr ui::TextStyle kTitleText = ui::text::kTitle;
inline constexpr ui::TextStyle kDateText = ui::text::kBodyBold.in(colours::kGold);
inline constexpr ui::TextStyle kRowNameText = ui::text::kBodyBold.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kRowStateText = ui::text::kSmallBody.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kNoteText = ui::text::kSmallBody.wrapping();
inline constexpr ui::TextStyle kCopiedText = ui::text::kSmall.in(colours::kRightButton);
inline constexpr ui::TextStyle kPictureText = ui::text::kSmallBody;
inline constexpr ui::TextStyle kFigureValueText = ui::text::kNumber.sized(44);
inline constexpr ui::TextStyle kFigureLabelText = ui::text::kSmall;
inline constexpr engine::Color kRowFace = colours::kOptionFace;
// PLAY on a game's accent: white on the guess blue made deeper, dark on the
// light orange, so that the caption reads 4.5 : 1.
inline constexpr engine::Color kGuessPlayFace = colours::kGuessAccentDeep;
inline constexpr engine::Color kLightCaption = colours::kPrimaryText;
inline constexpr engine::Color kDarkCaption = colours::kCardText;
inline constexpr engine::Color kShareFace = colours::kQuietButton;
inline constexpr engine::Color kCloseFace = colours::kWhite.withAlpha(0.10f);
inline constexpr engine::Color kDim = colours::kMenuDim;

// The statistics panel, over the daily panel: a card where the daily card is.
namespace stats {
inline constexpr const char* kPanel = "panelEstadisticas";
// The chart grows with larger text so that TODAY keeps clear of the count over
// the tallest bar; the card grows downward for it and the figures.
inline constexpr float kChartGrowth = 48;
inline constexpr ui::Box kCard = dailylayout::kCard.growingWithText({0, kCardGrowth + kChartGrowth})
                                     .movingWithText({0, -(kCardGrowth + kChartGrowth) / 2});
// Games played and won: one line a game, then all of them.
inline constexpr ui::Box kLine{"", ui::Anchor::Top, {0, -104}, {kRowWidth, 38}};
inline constexpr float kLineStep = 42;
inline constexpr const char* kLineNames[4] = {"Adivina", "MayorMenor", "Quiz", "Total"};
inline constexpr ui::Box kLineName{"Nombre", ui::Anchor::Left, {}, {250, 34}};
inline constexpr ui::Box kLineValue{"Valor", ui::Anchor::Right, {}, {330, 34}};
// The streaks and the best run, as the daily panel's figures.
inline constexpr ui::Box kFigure = dailylayout::kFigure.movedTo({-200, -284});
inline constexpr const char* kFigureNames[3] = {"Racha", "Mejor", "MejorRacha"};
// The elements uncovered at a right guess, 0 to 12: one column a count.
// Under the figures, all that follows moves down as they grow.
inline constexpr engine::Vec2 kUnderFigures{0, -kFigureGrowth};
inline constexpr ui::Box kChartTitle =
    ui::Box{"txtGrafico", ui::Anchor::Top, {0, -400}, {kRowWidth, 30}}.movingWithText(kUnderFigures);
inline constexpr ui::Box kChart = ui::Box{"Grafico", ui::Anchor::Top, {0, -436}, {kRowWidth, 196}}
                                      .movingWithText(kUnderFigures)
                                      .growingWithText({0, kChartGrowth});
inline constexpr int kColumns = 13;
inline constexpr float kColumnStep = kRowWidth / kColumns;
inline constexpr ui::Box kColumn =
    ui::Box{"", ui::Anchor::BottomLeft, {0, 0}, {kColumnStep, 196}}.growingWithText({0, kChartGrowth});
inline constexpr ui::Box kBar{"Barra", ui::Anchor::Bottom, {0, 30}, {28, 0}};
inline constexpr float kBarMostHeight = 112;
inline constexpr float kBarLeast = 4;  // a count of 0 still shows where its bar stands
inline constexpr ui::Box kBarLabel{"Texto", ui::Anchor::Bottom, {0, 0}, {kColumnStep, 26}};
inline constexpr ui::Box kBarCount{"Cuenta",
                                   ui::Anchor::Bottom,
                                   {0, 34},
                                   {kColumnStep, 24}};  // raised over the bar
inline constexpr ui::Box kToday{"Hoy", ui::Anchor::Top, {0, 0}, {kColumnStep * 2, 24}};
// The last weeks as a calendar, Monday first, under the grown chart.
inline constexpr engine::Vec2 kUnderChart{0, kUnderFigures.y - kChartGrowth};
inline constexpr ui::Box kCalendarTitle =
    ui::Box{"txtCalendario", ui::Anchor::Top, {0, -654}, {kRowWidth, 30}}.movingWithText(kUnderChart);
inline constexpr ui::Box kWeekday = ui::Box{"", ui::Anchor::Top, {0, -690}, {64, 24}}.movingWithText(kUnderChart);
// The days keep clear of the weekday heads as these grow.
inline constexpr ui::Box kCell =
    ui::Box{"", ui::Anchor::Top, {0, -718}, {64, 40}}.movingWithText({0, kUnderChart.y - 16});
inline constexpr engine::Vec2 kCellStep{76, 46};
inline constexpr ui::Box kCellText = ui::centred("Texto", {}, {60, 32});
inline constexpr ui::Box kLegend =
    ui::Box{"txtLeyenda", ui::Anchor::Top, {0, -952}, {kRowWidth, 30}}.movingWithText({0, kUnderChart.y - 16});

inline constexpr ui::TextStyle kLineNameText = ui::text::kBodyBold.sized(24).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kLineValueText =
    ui::text::kSmallBody.in(colours::kPrimaryText).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kSectionText = ui::text::kSmall;
inline constexpr ui::TextStyle kBarText = ui::text::kSmallBody.sized(20);
inline constexpr ui::TextStyle kTodayText = ui::text::kSmall.sized(20).in(colours::kGold);
inline constexpr ui::TextStyle kCellStyle = ui::text::kSmallBody.sized(20).in(colours::kPrimaryText);
inline constexpr engine::Color kBarFace = colours::kGuessAccent;
inline constexpr engine::Color kTodayFace = colours::kGold;
inline constexpr engine::Color kWonFace = colours::kRight;
inline constexpr engine::Color kQuietFace = colours::kWhite.withAlpha(0.06f);
inline constexpr engine::Color kPlayedRing = colours::kWhite.withAlpha(0.7f);
}  // namespace stats

}  // namespace game::dailylayout
