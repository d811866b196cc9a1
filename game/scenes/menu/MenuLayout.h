// The menu scene's layout: colours, boxes and the object names that scripts,
// tests and the other screens' builders use (docs/scenes.md lists the paths).
// Numbers are on the 720 x 1280 canvas, origin at the centre, y up.
#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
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

}  // namespace game::menulayout
