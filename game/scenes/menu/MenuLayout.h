// The menu scene's layout: colours, boxes and the object names that scripts,
// tests and the other screens' builders use (docs/scenes.md lists the paths).
// Numbers are on the 720 x 1280 canvas, origin at the centre, y up.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "services/ads/Ads.h"

namespace game::menulayout {

// Colours, by what they are in the menu; every one is the kit's palette.
namespace colours = ui::colour;
inline constexpr engine::Color kPitchTop = colours::kBackgroundTop;
inline constexpr engine::Color kPitchBottom = colours::kBackgroundBottom;
inline constexpr engine::Color kPanel = colours::kPanel;
inline constexpr engine::Color kPanelSolid = colours::kPanelSolid;
inline constexpr engine::Color kSeparator = colours::kBorder;
inline constexpr engine::Color kPrimary = colours::kPrimaryText;
inline constexpr engine::Color kSecondary = colours::kSecondaryText;
inline constexpr engine::Color kGold = colours::kGold;
inline constexpr engine::Color kPositive = colours::kRightButton;
inline constexpr engine::Color kNegative = colours::kWrong;
inline constexpr engine::Color kYellow = colours::kAmber;
inline constexpr engine::Color kDisabled = colours::kDisabled;
inline constexpr engine::Color kGuessAccent = colours::kGuessAccent;
inline constexpr engine::Color kHigherLowerAccent = colours::kHigherLowerAccent;
inline constexpr engine::Color kQuizAccent = colours::kQuizAccent;
inline constexpr engine::Color kPacksAccent = colours::kPacksAccent;
inline constexpr engine::Color kItemsAccent = colours::kItemsAccent;
inline constexpr engine::Color kDim = colours::kMenuDim;
inline constexpr engine::Color kSilverMedal = colours::kSilver;
inline constexpr engine::Color kBronzeMedal = colours::kBronze;
// Veils on a panel (white) and chips on a bar or tile (black), by strength.
inline constexpr engine::Color kVeilFaint = colours::kWhite.withAlpha(0.02f);
inline constexpr engine::Color kVeilTable = colours::kWhite.withAlpha(0.04f);
inline constexpr engine::Color kVeilRow = colours::kWhite.withAlpha(0.06f);
inline constexpr engine::Color kVeil = colours::kWhite.withAlpha(0.08f);  // quiet buttons, the tab not shown
inline constexpr engine::Color kVeilLink = colours::kWhite.withAlpha(0.10f);
inline constexpr engine::Color kVeilStrong = colours::kWhite.withAlpha(0.12f);
inline constexpr engine::Color kVeilSwitch = colours::kWhite.withAlpha(0.16f);  // a switch when off
inline constexpr engine::Color kShadeBadge = colours::kBlack.withAlpha(0.18f);
inline constexpr engine::Color kShadeButton = colours::kBlack.withAlpha(0.25f);
inline constexpr engine::Color kShadeChip = colours::kBlack.withAlpha(0.3f);

// The bars and the content area between them. The bottom menu is placed at the
// screen's foot and rides on the banner strip while it shows; the content area
// always leaves the strip's room, so nothing moves when adverts are turned off.
// The content area follows the bars: its edges are theirs, 8 apart.
inline constexpr float kMargin = ui::metric::kSafeMargin;
inline constexpr float kContentWidth = ui::metric::kContentWidth;
inline constexpr float kTopBarHeight = ui::metric::kTopBarHeight;
inline constexpr float kBottomMenuHeight = ui::metric::kBottomMenuHeight;
inline constexpr float kBarGap = 8;
inline constexpr float kContentTop = kTopBarHeight + kBarGap;                              // from the canvas's top
inline constexpr float kContentBottom = ads::kBannerHeight + kBottomMenuHeight + kBarGap;  // from its foot
inline constexpr float kContentHeight = ui::metric::kCanvasHeight - kContentTop - kContentBottom;

namespace bars {
inline constexpr ui::Box kTopBar{"TopBar", ui::Anchor::StretchTop, {}, {0, kTopBarHeight}};
inline constexpr ui::Box kTopRule{"Linea", ui::Anchor::StretchBottom, {}, {0, ui::metric::kBorderWidth}};
inline constexpr ui::Box kCoins{"Monedas", ui::Anchor::Left, {kMargin, 0}, {196, 64}};
inline constexpr ui::Box kCoinIcon = ui::centred("Icono", {-66, 0}, {44, 44});
inline constexpr ui::Box kCoinAmount = ui::centred("txtMonedas", {20, 0}, {124, 44});
inline constexpr ui::Box kUserName = ui::centred("txtNameUsuario", {0, 28}, {300, 30});
inline constexpr ui::Box kTitle = ui::centred("txtTopTitle", {0, -14}, {320, 52});
inline constexpr ui::Box kSound{"btnSonido", ui::Anchor::Right, {-kMargin, 0}, {64, 64}};
// The gear sits left of the sound button.
inline constexpr float kBarButtonStep = 76;
inline constexpr ui::Box kSettings = kSound.named("btnAjustes").movedTo({kSound.at.x - kBarButtonStep, 0});
inline constexpr engine::Color kTopBarFace = colours::kPanelSolid.withAlpha(0.96f);

// The content area: under the top bar, over the bottom menu and the banner strip.
inline constexpr ui::Box kPanels{"Paneles",
                                 ui::Anchor::Stretch,
                                 {0, (kContentBottom - kContentTop) / 2},
                                 {0, -(kContentTop + kContentBottom)}};

inline constexpr ui::Box kBottomMenu{"menuBottom", ui::Anchor::StretchBottom, {}, {0, kBottomMenuHeight}};
inline constexpr ui::Box kBottomRule{"Linea", ui::Anchor::StretchTop, {}, {0, ui::metric::kBorderWidth}};
// The first entry; the others follow to its right, kEntryStep apart.
inline constexpr ui::Box kEntry = ui::centred("", {-288, 0}, {132, 112});
inline constexpr float kEntryStep = 144;
inline constexpr ui::Box kEntryIcon = ui::centred("Icono", {0, 16}, {44, 44});
inline constexpr ui::Box kEntryText = ui::centred("Texto", {0, -32}, {124, 28});
inline constexpr engine::Color kBottomMenuFace = colours::kPanelSolid.withAlpha(0.98f);

inline constexpr ui::TextStyle kCoinsText = ui::text::kNumber.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kUserText = ui::text::kSmall;
inline constexpr ui::TextStyle kTitleText = ui::text::kTitle;
inline constexpr ui::TextStyle kEntryLabel = ui::text::kSmall.sized(20).in(colours::kPrimaryText);
}  // namespace bars

// The panels over the menu: a dimmed layer over the whole screen with a card
// "Tarjeta" in its middle.
namespace overlays {
inline constexpr ui::Box kLayer{"", ui::Anchor::Stretch, {}, {}};
inline constexpr ui::Box kCard = ui::centred("Tarjeta", {}, {});
inline constexpr ui::TextStyle kTitleText = ui::text::kTitle;
inline constexpr ui::TextStyle kBodyText = ui::text::kBody.in(colours::kSecondaryText).wrapping();

// How the guess game is played.
inline constexpr engine::Vec2 kGuessCard{600, 640};
inline constexpr ui::Box kGuessIcon = ui::centred("Icono", {0, 236}, {64, 64});
inline constexpr ui::Box kGuessTitle = ui::centred("Titulo", {0, 170}, {540, 56});
inline constexpr ui::Box kGuessBody = ui::centred("Texto", {0, 10}, {520, 250});
inline constexpr ui::Box kPlay = ui::centred("btnJugar", {0, -200}, {360, 96});
inline constexpr ui::Box kClose{"btnCerrar", ui::Anchor::TopRight, {-20, -20}, {64, 64}};
inline constexpr engine::Color kCloseFace = kVeilLink;

// The rating prompt.
inline constexpr engine::Vec2 kRatingCard{600, 560};
inline constexpr ui::Box kStars = ui::centred("Estrellas", {0, 196}, {360, 60});
inline constexpr ui::Box kStar = ui::centred("", {-144, 0}, {56, 56});  // the first; the others kStarStep apart
inline constexpr float kStarStep = 72;
inline constexpr int kStarCount = 5;
inline constexpr ui::Box kRatingTitle = ui::centred("Titulo", {0, 116}, {540, 56});
inline constexpr ui::TextStyle kRatingTitleText = ui::text::kBodyBold.sized(40);
inline constexpr ui::Box kRatingBody = ui::centred("Texto", {0, 40}, {520, 90});
inline constexpr ui::Box kReward = ui::centred("Premio", {0, -36}, {200, 56});
inline constexpr ui::Box kRewardIcon = ui::centred("Icono", {-56, 0}, {40, 40});
inline constexpr ui::Box kRewardValue = ui::centred("Valor", {22, 0}, {110, 40});
inline constexpr ui::TextStyle kRewardText = ui::text::kButton.in(colours::kGold);
inline constexpr ui::Box kRate = ui::centred("btnVotar", {0, -126}, {360, 96});
inline constexpr ui::Box kLater = ui::centred("btnMasTarde", {0, -222}, {360, 72});
inline constexpr engine::Color kLaterFace = kVeil;

// The consent panel.
inline constexpr engine::Vec2 kConsentCard{620, 720};
inline constexpr ui::Box kConsentIcon = ui::centred("Icono", {0, 278}, {60, 60});
inline constexpr ui::Box kConsentTitle = ui::centred("Titulo", {0, 212}, {540, 56});
inline constexpr ui::Box kConsentBody = ui::centred("Texto", {0, 36}, {540, 280});
inline constexpr ui::Box kPolicy = ui::centred("btnPrivacidad", {0, -170}, {360, 72});
inline constexpr ui::Box kAccept = ui::centred("btnAceptar", {0, -268}, {360, 96});
inline constexpr engine::Color kPolicyFace = kVeil;

// The loading panel.
inline constexpr ui::Box kGlow = ui::centred("Halo", {0, 60}, {300, 300});
inline constexpr ui::Box kLoadingTitle = ui::centred("Titulo", {0, 330}, {600, 90});
inline constexpr ui::TextStyle kLoadingTitleText = ui::text::kBodyBold.sized(72).in(colours::kGold);
inline constexpr ui::Box kMotto = ui::centred("Lema", {0, 268}, {600, 36});
inline constexpr ui::TextStyle kMottoText = ui::text::kBody.in(colours::kSecondaryText);
inline constexpr ui::Box kSpinner = ui::centred("Spinner", {0, 60}, {140, 140});
inline constexpr ui::Box kLoadingText = ui::centred("Texto", {0, -110}, {400, 44});
inline constexpr ui::TextStyle kLoadingLabel = ui::text::kButton;
inline constexpr ui::Box kDetail = ui::centred("Detalle", {0, -156}, {600, 30});
inline constexpr ui::TextStyle kDetailText = ui::text::kSmallBody;
}  // namespace overlays

// The full-screen panels on the content area: each as large as it, at its
// hidden place until the navigation shows it.
inline constexpr ui::Box kFullPanel{"", ui::Anchor::Stretch, {}, {}};
// The table card of the leaderboard and the scores, 24 in from the sides and 8 from the ends.
inline constexpr ui::Box kTable{"Tabla", ui::Anchor::Stretch, {}, {-48, -16}};
inline constexpr float kTableHeight = kContentHeight - 16;

// The scores (pScores): two tabs over the progress figures and the attributes.
namespace scores {
inline constexpr ui::Box kProgressTab{"btnTabProgreso", ui::Anchor::Top, {-158, -24}, {300, 76}};
inline constexpr ui::Box kAttributesTab{"btnTabAtributos", ui::Anchor::Top, {158, -24}, {300, 76}};
// Each tab's page: the table card under the tabs.
inline constexpr ui::Box kPage{"", ui::Anchor::Stretch, {0, -58}, {0, -130}};
inline constexpr engine::Color kTabShown = colours::kGuessAccentDeep;  // white reads on it
inline constexpr engine::Color kTabHidden = kVeil;

// The progress figures, two columns, and the note under them.
inline constexpr float kColumn = 164;
inline constexpr ui::Box kFigure = ui::centred("", {}, {312, 196});
inline constexpr engine::Vec2 kGuessed{-kColumn, 250}, kLost{kColumn, 250}, kBest{-kColumn, 38},
    kHigherLowerBest{kColumn, 38}, kPacks{-kColumn, -174}, kMostGuessed{kColumn, -174};
inline constexpr ui::Box kFigureBadge = ui::centred("Insignia", {-112, 58}, {56, 56});
inline constexpr ui::Box kFigureIcon = ui::centred("Icono", {}, {32, 32});
inline constexpr ui::Box kFigureValue = ui::centred("Valor", {0, -6}, {272, 64});
inline constexpr ui::Box kFigureCaption = ui::centred("Texto", {0, -66}, {272, 28});
inline constexpr ui::Box kNote = ui::centred("Nota", {0, -330}, {kContentWidth - 48, 28});
inline constexpr ui::TextStyle kFigureText =
    ui::text::kBodyBold.sized(54).aligned(engine::TextAlign::Left);      // a number
inline constexpr ui::TextStyle kFigureNameText = kFigureText.sized(30);  // a player's name
inline constexpr ui::TextStyle kCaptionText = ui::text::kSmallBody.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kNoteText = ui::text::kSmallBody;
inline constexpr engine::Color kBadgeFace = colours::kGold.withAlpha(0.16f);

// The attribute panels, two columns, and the table of the other counters.
inline constexpr ui::Box kAttribute = ui::centred("", {}, {312, 150});
inline constexpr engine::Vec2 kPace{-kColumn, 350}, kShooting{kColumn, 350}, kPassing{-kColumn, 190},
    kDribbling{kColumn, 190}, kDefense{-kColumn, 30}, kPhysical{kColumn, 30};
inline constexpr ui::Box kCircle = ui::centred("Circulo", {-98, 10}, {88, 88});
inline constexpr ui::Box kCircleCentre = ui::centred("Centro", {}, {72, 72});
inline constexpr ui::Box kCircleNumber = ui::centred("Numero", {}, {64, 40});
inline constexpr ui::Box kAttributeTitle = ui::centred("Titulo", {54, 36}, {180, 34});
inline constexpr ui::Box kAttributeLine = ui::centred("Texto", {54, 2}, {180, 26});
inline constexpr ui::Box kAttributeProgress = ui::centred("Progreso", {54, -34}, {180, 12});
inline constexpr ui::TextStyle kCircleText = ui::text::kBodyBold.sized(32).in(colours::kWrongText);
inline constexpr ui::TextStyle kAttributeTitleText = ui::text::kBodyBold.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kAttributeLineText =
    ui::text::kBody.sized(18).in(colours::kSecondaryText).aligned(engine::TextAlign::Left);
// The counter rows grow with larger text (6 taller each at 150 %), the table with
// them into the room above and below it.
inline constexpr int kCounterRows = 6;
inline constexpr float kCounterGrowth = 12;
inline constexpr ui::Box kCounters =
    ui::contentOfGrowingRows(ui::centred("Contadores", {0, -225}, {kContentWidth - 48, 300}), kCounterRows,
                             kCounterGrowth);
// The first counter row; the others follow under it, kCounterStep apart.
inline constexpr ui::Box kCounter =
    ui::firstOfGrowingRows(ui::centred("", {0, 125}, {kContentWidth - 80, 46}), kCounterRows, kCounterGrowth);
inline constexpr float kCounterStep = 50;
inline constexpr ui::Box kCounterName = ui::centred("Nombre", {-88, 0}, {440, 40});
inline constexpr ui::Box kCounterValue = ui::centred("Valor", {216, 0}, {160, 40});
inline constexpr ui::TextStyle kCounterNameText =
    ui::text::kBody.sized(24).in(colours::kSecondaryText).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kCounterValueText =
    ui::text::kBodyBold.in(colours::kGold).aligned(engine::TextAlign::Right);
inline constexpr float kCountersRadius = 20;
inline constexpr engine::Color kTrack = kVeilStrong;
}  // namespace scores

// The settings panel (panelAjustes) over everything, and its reset confirmation.
namespace settingspanel {
// Above the middle, so that a banner strip over the bottom menu covers none of it.
inline constexpr ui::Box kCard = overlays::kCard.resized({656, 960}).movedTo({0, 60});
inline constexpr float kInset = 36;  // the rows' labels start and their controls end this far in
inline constexpr float kRowWidth = 656 - 2 * kInset;
// From the card's top edge down.
inline constexpr ui::Box kIcon{"Icono", ui::Anchor::TopLeft, {kInset, -32}, {48, 48}};
inline constexpr ui::Box kTitle{"Titulo", ui::Anchor::Top, {0, -28}, {400, 56}};
inline constexpr ui::Box kClose{"btnCerrar", ui::Anchor::TopRight, {-kInset, -24}, {64, 64}};
inline constexpr ui::Box kRule{"Linea", ui::Anchor::Top, {}, {656 - 48, ui::metric::kBorderWidth}};
inline constexpr float kRuleUnderTitle = -103, kRuleUnderSwitches = -443, kRuleUnderServer = -783;
inline constexpr ui::Box kRowLabel{"", ui::Anchor::TopLeft, {kInset, 0}, {300, 40}};
inline constexpr ui::Box kSwitch{"", ui::Anchor::TopRight, {-kInset, 0}, {112, 56}};
// A row's label and switch share the row's middle, kSwitchDrop under the label's top.
inline constexpr float kSoundRow = -136, kAdvertsRow = -296, kFullscreenRow = -376;
inline constexpr float kSwitchDrop = 8;
inline constexpr ui::Box kKnob = ui::centred("Bola", {-28, 0}, {44, 44});
inline constexpr ui::Box kVolume{"Volumen", ui::Anchor::Top, {0, -204}, {kRowWidth, 64}};
inline constexpr ui::Box kVolumeLabel{"Texto", ui::Anchor::Left, {}, {170, 40}};
inline constexpr ui::Box kMinus = ui::centred("btnMenos", {-72, 0}, {56, 56});
inline constexpr ui::Box kSlider = ui::centred("sldVolumen", {52, 0}, {170, 16});
inline constexpr ui::Box kPlus = ui::centred("btnMas", {176, 0}, {56, 56});
inline constexpr ui::Box kVolumeValue{"txtVolumen", ui::Anchor::Right, {}, {84, 40}};
inline constexpr ui::Box kServer{"txtRanking", ui::Anchor::Top, {0, -468}, {kRowWidth, 40}};
inline constexpr ui::Box kInUse{"txtEnUso", ui::Anchor::Top, {0, -511}, {kRowWidth, 30}};
inline constexpr ui::Box kUrl{"txtUrl", ui::Anchor::Top, {0, -552}, {kRowWidth, 64}};
inline constexpr ui::Box kUrlText = ui::centred("Texto", {}, {kRowWidth - 32, 40});
inline constexpr ui::Box kUrlHint = kUrlText.named("Placeholder");
inline constexpr int kUrlLimit = 4096;  // longer than any address taken: refused with a word, never cut
inline constexpr ui::Box kTest{"btnProbar", ui::Anchor::Top, {-152, -632}, {292, 80}};
inline constexpr ui::Box kSave{"btnGuardar", ui::Anchor::Top, {152, -632}, {292, 80}};
inline constexpr ui::Box kResult{"txtResultado", ui::Anchor::Top, {0, -723}, {kRowWidth, 34}};
inline constexpr ui::Box kReset{"btnReset", ui::Anchor::Top, {152, -820}, {292, 80}};
// Beside the reset: opens the display and language choices.
inline constexpr ui::Box kDisplay = kReset.named("btnPantalla").movedTo({-152, -820});

// The display and language choices' card, where the settings card is: each row
// a label on the left and, on the right, a pill showing the choice (a tap
// takes the next one) or a switch.
inline constexpr ui::Box kDisplayCard = kCard.resized({600, 560});
inline constexpr ui::Box kDisplayTitle{"Titulo",
                                       ui::Anchor::Top,
                                       {-20, -28},
                                       {420, 56}};  // clear of the close button
inline constexpr float kDisplayRuleUnderTitle = -103;
inline constexpr ui::Box kDisplayRule{"Linea", ui::Anchor::Top, {}, {600 - 48, ui::metric::kBorderWidth}};
inline constexpr ui::Box kChoiceLabel{"", ui::Anchor::TopLeft, {kInset, 0}, {250, 48}};
inline constexpr ui::Box kChoice{"", ui::Anchor::TopRight, {-kInset, 0}, {264, 64}};
// A switch row's label: its switch is narrower than a pill, so with larger text
// the label widens into the room (to 400 at 150 %).
inline constexpr ui::Box kSwitchChoiceLabel = kChoiceLabel.growingWithText({300, 0});
// The palette's pill (COLOUR-BLIND SAFE) widens into the room its short label
// (COLOURS) leaves: by 90 at 150 %.
inline constexpr float kPaletteChoiceWidening = 180;
// A row's label and pill share the row's middle, kChoiceDrop under the label's top.
inline constexpr float kChoiceDrop = 8;
inline constexpr float kPaletteRow = -136, kTextScaleRow = -240, kMotionRow = -344, kLanguageRow = -448;

// The confirmation's card, where the settings card is.
inline constexpr ui::Box kConfirmCard = kCard.resized({600, 520});
inline constexpr ui::Box kConfirmIcon = ui::centred("Icono", {0, 188}, {60, 60});
inline constexpr ui::Box kConfirmTitle = ui::centred("Titulo", {0, 124}, {540, 56});
inline constexpr ui::Box kConfirmBody = ui::centred("Texto", {0, 28}, {520, 120});
inline constexpr ui::Box kError = ui::centred("txtError", {0, -62}, {540, 56});
inline constexpr ui::Box kCancel = ui::centred("btnCancelar", {-136, -172}, {252, 88});
inline constexpr ui::Box kConfirmButton = ui::centred("btnConfirmar", {136, -172}, {252, 88});

inline constexpr ui::TextStyle kRowText = ui::text::kBodyBold.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kVolumeText =
    ui::text::kBodyBold.in(colours::kGold).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kInUseText = ui::text::kSmallBody.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kUrlStyle =
    ui::text::kBody.sized(26).in(colours::kPanelSolid).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kUrlHintStyle = kUrlStyle.in(colours::kDisabled);
inline constexpr ui::TextStyle kResultText = ui::text::kSmallBody;
inline constexpr ui::TextStyle kErrorText = ui::text::kSmallBody.in(colours::kWrong);
inline constexpr float kFieldRadius = 16;
inline constexpr engine::Color kQuiet = kVeil;            // the quiet buttons' face
inline constexpr engine::Color kSwitchOff = kVeilSwitch;  // a switch's track when off
inline constexpr engine::Color kCloseFace = kVeilLink;
}  // namespace settingspanel

// The leaderboard (pRanking) and the bar shown with it (pBottomRanking).
inline constexpr int kLeaderboardRows = 25;
inline constexpr float kRowHeight = 64;
inline constexpr float kBottomRankingHeight = 150;
namespace leaderboard {
// On the table card, from its top edge down.
inline constexpr ui::Box kTrophy{"Trofeo", ui::Anchor::Top, {-84, -30}, {44, 44}};
inline constexpr ui::Box kTitle{"Titulo", ui::Anchor::Top, {14, -26}, {140, 52}};
// The board's state ("LIVE", "CONNECTING", "OFFLINE") at the right of the title.
inline constexpr ui::Box kRankingState{"Estado", ui::Anchor::Top, {220, -37}, {200, 30}};
inline constexpr ui::Box kSubtitle{"Subtitulo", ui::Anchor::Top, {0, -80}, {kContentWidth - 64, 28}};
// The board switch under the subtitle: ALL TIME and DAILY at the left, and
// with DAILY the chips of the three daily games at the right.
inline constexpr float kSwitchY = -126;
// With larger text both tabs widen (their captions with them) and draw apart,
// into the room left of the games' chips.
inline constexpr ui::Box kAllTimeTab =
    ui::Box{"btnTodos", ui::Anchor::Top, {-250, kSwitchY}, {130, 42}}.growingWithText({24, 0}).movingWithText(
        {-20, 0});
inline constexpr ui::Box kDailyTab =
    ui::Box{"btnDiario", ui::Anchor::Top, {-130, kSwitchY}, {100, 42}}.growingWithText({40, 0}).movingWithText(
        {24, 0});
inline constexpr ui::Box kGames{"pJuegos", ui::Anchor::Top, {134, kSwitchY}, {366, 42}};
inline constexpr std::array<ui::Box, 3> kGameChips{{ui::centred("btnGuess", {-133, 0}, {100, 42}),
                                                    ui::centred("btnHigherLower", {8, 0}, {170, 42}),
                                                    ui::centred("btnQuiz", {141, 0}, {84, 42})}};
inline constexpr ui::Box kTabText = ui::centred("Texto", {}, {170, 30});
inline constexpr float kSwitchShift = 52;  // the header and the list sit this much lower for it
inline constexpr ui::Box kHeader{"Cabecera", ui::Anchor::Top, {0, -119 - kSwitchShift}, {kContentWidth - 48, 30}};
inline constexpr ui::Box kHeaderPlace = ui::centred("Puesto", {-276, 0}, {60, 30});
inline constexpr ui::Box kHeaderName = ui::centred("Usuario", {-90, 0}, {300, 30});
inline constexpr ui::Box kHeaderScore = ui::centred("Puntos", {190, 0}, {160, 30});
inline constexpr ui::Box kRule{"Linea",
                               ui::Anchor::Top,
                               {0, -153 - kSwitchShift},
                               {kContentWidth - 48, ui::metric::kBorderWidth}};
// The list: from under the header to above the bar that shows with it.
inline constexpr float kListTopInset = 162 + kSwitchShift;
inline constexpr float kListBottomInset = kBottomRankingHeight + 20;
inline constexpr float kListHeight = kTableHeight - kListTopInset - kListBottomInset;
inline constexpr float kListY = (kListBottomInset - kListTopInset) / 2;
inline constexpr ui::Box kList{"Lista",
                               ui::Anchor::Stretch,
                               {-8, kListY},
                               {-40, -(kListTopInset + kListBottomInset)}};
// Instead of the rows of an empty or unreachable daily board.
inline constexpr ui::Box kEmpty = ui::centred("txtVacio", {0, kListY}, {kContentWidth - 96, 80});
inline constexpr ui::Box kScrollbar{"sBar", ui::Anchor::Right, {-16, kListY}, {8, kListHeight}};
inline constexpr ui::Box kThumb = ui::centred("Manija", {}, {8, 120});
// The rows, best first, one under the other in the list's content "Filas" (it scrolls).
// With larger text the rows grow and the list scrolls further.
inline constexpr float kRowGrowth = ui::rowTextGrowth(kRowHeight);
inline constexpr ui::Box kRows =
    ui::contentOfGrowingRows({"Filas", ui::Anchor::StretchTop, {}, {0, menulayout::kLeaderboardRows* kRowHeight}},
                             kLeaderboardRows, kRowGrowth);
inline constexpr float kRowWidth = kContentWidth - 56;
inline constexpr ui::Box kRow =
    ui::firstOfGrowingRows(ui::centred("", {0, kLeaderboardRows* kRowHeight / 2 - kRowHeight / 2},
                                       {kRowWidth, kRowHeight - 6}),
                           kLeaderboardRows, kRowGrowth);
inline constexpr ui::Box kMedal{"Medalla", ui::Anchor::Left, {12, 0}, {44, 44}};
inline constexpr ui::Box kPlace = ui::centred("Puesto", {}, {44, 36});
inline constexpr ui::Box kName = ui::centred("Usuario", {-80, 0}, {330, 40});
inline constexpr ui::Box kScore{"Puntos", ui::Anchor::Right, {-16, 0}, {160, 40}};

// The bar under the list, on the content area's foot.
inline constexpr engine::Vec2 kBarSize{kContentWidth - 24, kBottomRankingHeight - 16};
inline constexpr ui::Box kBar =
    ui::centred("pBottomRanking", {0, -kTableHeight / 2 + kBottomRankingHeight / 2 + 4}, kBarSize);
inline constexpr ui::Box kBarFace{"Fondo", ui::Anchor::Stretch, {}, {}};
inline constexpr ui::Box kBest{"txtScore", ui::Anchor::Left, {24, 38}, {260, 34}};
inline constexpr ui::Box kHelp = ui::centred("Ayuda", {120, 38}, {300, 26});
inline constexpr ui::Box kStoredName{"txtNomUsuario", ui::Anchor::Left, {24, -22}, {300, 44}};
inline constexpr ui::Box kField{"txtArea", ui::Anchor::Left, {24, -22}, {330, 64}};
inline constexpr ui::Box kFieldText = ui::centred("Texto", {}, {300, 40});
inline constexpr ui::Box kFieldHint = ui::centred("Placeholder", {}, {300, 40});
// The count of typed characters ("12/16") in the name field's right end.
inline constexpr ui::Box kNameLength{"Longitud", ui::Anchor::Right, {-10, 0}, {64, 30}};
inline constexpr int kNameLimit = 16;
inline constexpr ui::Box kToggle = ui::centred("btnComprobar", {60, -22}, {64, 64});
inline constexpr ui::Box kCheck = ui::centred("imgCheck", {}, {36, 36});
inline constexpr ui::Box kCross = ui::centred("txtCross", {}, {32, 32});
inline constexpr ui::Box kSend{"btnRecord", ui::Anchor::Right, {-16, -22}, {190, 72}};

inline constexpr ui::TextStyle kTitleText = ui::text::kTitle.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kTabTextStyle = ui::text::kBodyBold.sized(20);
inline constexpr ui::TextStyle kEmptyText = ui::text::kBody.in(colours::kSecondaryText);
inline constexpr ui::TextStyle kStateText =
    ui::text::kSmall.in(colours::kSecondaryText).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kSubtitleText = ui::text::kSmallBody;
inline constexpr ui::TextStyle kHeaderText = ui::text::kSmall;
inline constexpr ui::TextStyle kPlaceText = ui::text::kBodyBold.sized(24);
inline constexpr ui::TextStyle kNameText = ui::text::kBodyBold.sized(26).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kScoreText =
    ui::text::kBodyBold.sized(28).in(colours::kGold).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kBestText =
    ui::text::kBodyBold.sized(28).in(colours::kGold).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kHelpText =
    ui::text::kBody.sized(20).in(colours::kSecondaryText).aligned(engine::TextAlign::Right);
inline constexpr ui::TextStyle kStoredNameText = ui::text::kBodyBold.sized(30).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kFieldTextStyle =
    ui::text::kBody.in(colours::kPanelSolid).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kFieldHintStyle =
    ui::text::kBody.in(colours::kDisabled).aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kNameLengthText =
    ui::text::kSmallBody.in(colours::kDisabled).aligned(engine::TextAlign::Right);

inline constexpr float kRowRadius = 14;
inline constexpr float kFieldRadius = 16;
inline constexpr float kBarRadius = 4;
inline constexpr engine::Color kEvenRow = kVeilRow;
inline constexpr engine::Color kOddRow = kVeilFaint;
inline constexpr engine::Color kTrack = kVeil;
inline constexpr engine::Color kThumbColour = colours::kSecondaryText.withAlpha(0.8f);
inline constexpr engine::Color kBarColour = colours::kInset;
inline constexpr engine::Color kToggleFace = kVeilStrong;
inline constexpr engine::Color kTabShown = colours::kGuessAccentDeep;  // white reads on it
inline constexpr engine::Color kTabHidden = kVeil;
inline constexpr float kTabRadius = 21;
}  // namespace leaderboard

// Object names (one edit renames a node; docs/scenes.md follows).
inline constexpr const char* kRoot = "Menu";
inline constexpr const char* kPanels = "Paneles";
inline constexpr const char* kHome = "pPrincipal";
inline constexpr const char* kScores = "pScores";
inline constexpr const char* kRanking = "pRanking";
inline constexpr const char* kBottomRanking = "pBottomRanking";
inline constexpr const char* kQuiz = "pQuiz";
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kBottomMenu = "menuBottom";
inline constexpr const char* kGuessInfo = "panelCartas";
inline constexpr const char* kRating = "imageRate";
inline constexpr const char* kConsent = "panelGDPR";
inline constexpr const char* kLoading = "panelLoading";

// The home panel (pPrincipal), on the content area: the play tiles, the card
// categories, the links.
namespace home {
inline constexpr ui::Box kGuess = ui::centred("btnGuess", {0, 366}, {672, 200});
inline constexpr ui::Box kHigherLower = ui::centred("btnHigherLower", {-172, 148}, {328, 196});
inline constexpr ui::Box kQuiz = ui::centred("btnQuiz", {172, 148}, {328, 196});
inline constexpr ui::Box kPackOpener = ui::centred("btnPackOpener", {-172, -64}, {328, 196});
inline constexpr ui::Box kCollection = ui::centred("btnCollection", {172, -64}, {328, 196});
// Inside every tile: the icon disc in its top-left corner, the title and the line at its foot.
inline constexpr ui::Box kBadge{"Insignia", ui::Anchor::TopLeft, {24, -24}, {72, 72}};
inline constexpr ui::Box kBadgeIcon = ui::centred("Icono", {}, {40, 40});
inline constexpr ui::Box kTileTitle{"Titulo", ui::Anchor::StretchBottom, {0, 48}, {-48, 44}};
inline constexpr ui::Box kTileLine{"Texto", ui::Anchor::StretchBottom, {0, 20}, {-48, 28}};
// Inside the guess tile: the card peeking out and the how-to-play button.
inline constexpr ui::Box kPeek = ui::centred("Carta", {192, 16}, {104, 146});
inline constexpr float kPeekTilt = -9;
// With larger text the guess tile's title and line stop short of the card.
inline constexpr engine::Vec2 kBesidePeekGrowth{-384, 0}, kBesidePeekShift{-192, 0};
inline constexpr ui::Box kHowTo{"btnComoJugar", ui::Anchor::TopRight, {-20, -16}, {56, 56}};

// The daily challenge's entry, at the right of the card categories' title line.
inline constexpr ui::Box kDaily = ui::centred("btnDiario", {236, -198}, {200, 56});
// Its left edge where it always was; it ends short of the daily entry on its line.
inline constexpr ui::Box kCategoriesTitle = ui::centred("TituloCategorias", {-126, -214}, {420, 30});
// The first category button; the others follow to its right, kCategoryStep apart.
inline constexpr ui::Box kCategory = ui::centred("", {-252, -284}, {156, 100});
inline constexpr float kCategoryStep = 168;
// With larger text the name's chip widens leftward (to 118 at 150 %) and the
// card swatch beside it shrinks towards the tile's left edge to make room.
inline constexpr ui::Box kSwatch =
    ui::centred("Muestra", {-46, 0}, {40, 56}).growingWithText({-20, -28}).movingWithText({-28, 0});
inline constexpr ui::Box kMark = ui::centred("Marca", {58, 30}, {30, 30});
inline constexpr ui::Box kCategoryText =
    ui::centred("Texto", {26, -4}, {96, 40}).growingWithText({44, 0}).movingWithText({-22, 0});

inline constexpr ui::Box kPrivacy = ui::centred("btnPrivacidad", {-232, -420}, {208, 72});
inline constexpr ui::Box kRate = ui::centred("btnMenuRating", {0, -420}, {208, 72});
inline constexpr ui::Box kMoreGames = ui::centred("btnMenuGames", {232, -420}, {208, 72});
// Alone, the privacy link widens rightwards with larger text (to 312 at 150 %).
inline constexpr float kPrivacyGrowth = 208;
inline constexpr ui::Box kNoData = ui::centred("txtSinDatos", {0, -359}, {672, 30});

inline constexpr float kWideTile = 400;  // tiles wider than this take the title type
inline constexpr ui::TextStyle kTileTitleText = ui::text::kTitle.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kSmallTileTitleText = kTileTitleText.sized(32);
inline constexpr ui::TextStyle kTileLineText = ui::text::kSmallBody.aligned(engine::TextAlign::Left);
inline constexpr float kTileLineAlpha = 0.82f;
inline constexpr ui::TextStyle kCategoryTitle = ui::text::kSmall.aligned(engine::TextAlign::Left);
inline constexpr ui::TextStyle kCategoryLabel = ui::text::kBodyBold.sized(24);
inline constexpr ui::TextStyle kNoDataText = ui::text::kSmallBody.in(colours::kWrong);
inline constexpr engine::Color kLinkFace = kVeilLink;
inline constexpr engine::Color kCategoryTextChip = colours::kBlack.withAlpha(0.45f);
inline constexpr float kCategoryTextChipRadius = 10;
inline constexpr float kCategoryOnAlpha = 0.5f;  // a category shown on (CambiarCartas reads it)
}  // namespace home

}  // namespace game::menulayout
