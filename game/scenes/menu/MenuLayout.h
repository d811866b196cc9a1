// The menu scene's layout: colours, boxes and the object names that scripts,
// tests and the other screens' builders use (docs/scenes.md lists the paths).
// Numbers are on the 720 x 1280 canvas, origin at the centre, y up.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "game/ui/Box.h"
#include "game/ui/Label.h"
#include "game/ui/Style.h"
#include "services/ads/Ads.h"

namespace game::menulayout {

// Palette.
inline const engine::Color kPitchTop = engine::htmlColor("#0B3D2E");
inline const engine::Color kPitchBottom = engine::htmlColor("#06211A");
inline const engine::Color kPanel = engine::htmlColor("#12253A").withAlpha(0.92f);
inline const engine::Color kPanelSolid = engine::htmlColor("#12253A");
inline const engine::Color kSeparator{1, 1, 1, 0.12f};
inline const engine::Color kPrimary = engine::Color::white();
inline const engine::Color kSecondary = engine::htmlColor("#B8C4CE");
inline const engine::Color kGold = engine::htmlColor("#FFC83D");
inline const engine::Color kPositive = engine::htmlColor("#3DDC84");
inline const engine::Color kNegative = engine::htmlColor("#E5484D");
inline const engine::Color kYellow = engine::htmlColor("#F2C94C");
inline const engine::Color kDisabled = engine::htmlColor("#5B6670");
inline const engine::Color kGuessAccent = engine::htmlColor("#2F80ED");
inline const engine::Color kHigherLowerAccent = engine::htmlColor("#F2994A");
inline const engine::Color kQuizAccent = engine::htmlColor("#9B51E0");
inline const engine::Color kPacksAccent = engine::htmlColor("#FFC83D");
inline const engine::Color kItemsAccent = engine::htmlColor("#27AE9F");
inline const engine::Color kDim{0, 0, 0, 0.62f};
inline const engine::Color kSilverMedal = engine::htmlColor("#C9CDD1");
inline const engine::Color kBronzeMedal = engine::htmlColor("#C68E5F");

// Type sizes.
inline constexpr float kTitleFont = 44;
inline constexpr float kButtonFont = 34;
inline constexpr float kBodyFont = 28;
inline constexpr float kSmallFont = 22;

// Bars and the content area between them. The bottom menu is placed at the
// screen's foot and rides on the banner strip while it shows; the content area
// always leaves the strip's room, so nothing moves when adverts are turned off.
inline constexpr float kMargin = 24;
inline constexpr float kContentWidth = 672;
inline constexpr float kTopBarHeight = 112;
inline constexpr float kTopBarY = 640 - kTopBarHeight / 2;
inline constexpr float kBottomMenuHeight = 128;
inline constexpr float kBottomMenuY = -640 + kBottomMenuHeight / 2;
inline constexpr float kContentTop = 640 - kTopBarHeight - 8;
inline constexpr float kContentBottom = -640 + ads::kBannerHeight + kBottomMenuHeight + 8;
inline constexpr float kContentHeight = kContentTop - kContentBottom;
inline constexpr float kContentY = (kContentTop + kContentBottom) / 2;

// Leaderboard.
inline constexpr int kLeaderboardRows = 25;
inline constexpr float kRowHeight = 64;
inline constexpr float kBottomRankingHeight = 150;

// Object names (one edit renames a node; docs/scenes.md follows).
inline constexpr const char* kRoot = "Menu";
inline constexpr const char* kPanels = "Paneles";
inline constexpr const char* kHome = "pPrincipal";
inline constexpr const char* kPackOpener = "pPackOpener";
inline constexpr const char* kPackResult = "pPackResultado";
inline constexpr const char* kItems = "pItems";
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
inline constexpr ui::Box kHowTo{"btnComoJugar", ui::Anchor::TopRight, {-20, -16}, {56, 56}};

inline constexpr ui::Box kCategoriesTitle = ui::centred("TituloCategorias", {0, -214}, {672, 30});
// The first category button; the others follow to its right, kCategoryStep apart.
inline constexpr ui::Box kCategory = ui::centred("", {-252, -284}, {156, 100});
inline constexpr float kCategoryStep = 168;
inline constexpr ui::Box kSwatch = ui::centred("Muestra", {-46, 0}, {40, 56});
inline constexpr ui::Box kMark = ui::centred("Marca", {58, 30}, {30, 30});
inline constexpr ui::Box kCategoryText = ui::centred("Texto", {22, -4}, {86, 40});

inline constexpr ui::Box kPrivacy = ui::centred("btnPrivacidad", {-232, -420}, {208, 72});
inline constexpr ui::Box kRate = ui::centred("btnMenuRating", {0, -420}, {208, 72});
inline constexpr ui::Box kMoreGames = ui::centred("btnMenuGames", {232, -420}, {208, 72});
inline constexpr ui::Box kNoData = ui::centred("txtSinDatos", {0, -359}, {672, 30});
}  // namespace home

}  // namespace game::menulayout
