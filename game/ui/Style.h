// The game's one look, as constants every screen builds with: the palette, the
// type sizes, the layout metrics (safe margin, bars, buttons, cards) and the
// press animation's numbers. Values are on the 720 x 1280 reference canvas.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Text.h"

namespace game::ui {

// A colour from 0xRRGGBB, at compile time.
constexpr engine::Color rgb(std::uint32_t hex, float alpha = 1) {
  return engine::Color::rgba8(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
                              static_cast<int>(hex & 0xFF))
      .withAlpha(alpha);
}

namespace colour {
inline constexpr engine::Color kBackgroundTop = rgb(0x0B3D2E);
inline constexpr engine::Color kBackgroundBottom = rgb(0x06211A);
inline constexpr engine::Color kPanel = rgb(0x12253A, 0.92f);
inline constexpr engine::Color kPanelSolid = rgb(0x12253A);
// Dialog and modal cards: opaque, so nothing behind reads through them.
inline constexpr engine::Color kDialog = kPanelSolid;
inline constexpr engine::Color kBorder = rgb(0xFFFFFF, 0.12f);  // panel borders and separators
inline constexpr engine::Color kPrimaryText = rgb(0xFFFFFF);
inline constexpr engine::Color kSecondaryText = rgb(0xB8C4CE);
inline constexpr engine::Color kGold = rgb(0xFFC83D);   // coins, records, highlights
inline constexpr engine::Color kRight = rgb(0x80BA83);  // the result panel of a right answer
inline constexpr engine::Color kRightButton = rgb(0x3DDC84);
inline constexpr engine::Color kWrong = rgb(0xE5484D);
inline constexpr engine::Color kWrongText = rgb(0xFF7A7D);    // wrong / negative as text on a panel (4.5 : 1)
inline constexpr engine::Color kWrongDeep = rgb(0xC62D32);    // a red face under white text (5.5 : 1)
inline constexpr engine::Color kQuietButton = rgb(0x2A3F57);  // a button beside the main action (MENU, COPY, BACK)
inline constexpr engine::Color kCardText = rgb(0x212121);     // labels drawn on a card's light face
inline constexpr engine::Color kOptionFace = rgb(0x1B3550);   // answer options, tiles and rows on a panel
inline constexpr engine::Color kSilhouette = rgb(0x1A2633);   // a photo not shown yet
inline constexpr engine::Color kWell = rgb(0x0E1C2C);         // sunken tracks and letter slots
inline constexpr engine::Color kPale = rgb(0xF2F2F2);         // light tiles behind cards
inline constexpr engine::Color kDisabled = rgb(0x5B6670);
inline constexpr engine::Color kPlaceholder = rgb(0x8A949C);  // a hint in an empty field, on a well (5.6 : 1)
inline constexpr engine::Color kDisabledLook = rgb(0x5B6670, 0.6f);  // what a disabled button shows
inline constexpr engine::Color kGuessAccent = rgb(0x2F80ED);
inline constexpr engine::Color kGuessAccentText = rgb(0x6AA6F5);  // the guess accent as text on a panel
inline constexpr engine::Color kGuessAccentDeep = rgb(0x256CCB);  // the guess accent under white text
inline constexpr engine::Color kHigherLowerAccent = rgb(0xF2994A);
inline constexpr engine::Color kQuizAccent = rgb(0x9B51E0);
inline constexpr engine::Color kPacksAccent = rgb(0xFFC83D);
inline constexpr engine::Color kItemsAccent = rgb(0x27AE9F);
inline constexpr engine::Color kSilver = rgb(0xC9CDD1);  // second place, the silver category
inline constexpr engine::Color kBronze = rgb(0xC68E5F);  // third place, the bronze category
inline constexpr engine::Color kAmber = rgb(0xF2C94C);   // a mark halfway to its goal
inline constexpr engine::Color kInset = rgb(0x0E1C2C);   // a bar sunk into a panel
inline constexpr engine::Color kWhite = rgb(0xFFFFFF);   // faces and veils (at low alpha) on panels
inline constexpr engine::Color kBlack = rgb(0x000000);   // chips and shades (at low alpha) on faces
inline constexpr engine::Color kClear = rgb(0x000000, 0);
inline constexpr engine::Color kMenuBar = rgb(0x0A1826, 0.96f);     // the bottom menu's ground
inline constexpr engine::Color kBackdropDim = rgb(0x000000, 0.6f);  // behind a modal panel
inline constexpr engine::Color kMenuDim = rgb(0x000000, 0.62f);     // behind the menu's own panels
inline constexpr engine::Color kShadow = rgb(0x000000, 0.35f);
}  // namespace colour

// The palettes the player can choose. The colours above are the standard
// palette and the names every screen builds with; each other palette is a table
// of what some of them become on screen (the rest are drawn as they are). A
// colour keeps its alpha. Several names that share a value share its change.
enum class Palette { Standard, ColourBlind, HighContrast };
inline constexpr int kPalettes = 3;

struct PaletteEntry {
  engine::Color standard;
  std::uint32_t shown;  // 0xRRGGBB
};

namespace palettes {
// Right and wrong in blue and orange, apart for red-green and for blue-yellow
// deficiency (they differ in lightness as well as hue); the accents that were
// close to them move off.
inline constexpr PaletteEntry kColourBlind[] = {
    {colour::kRight, 0x6CB4EE},        // a right answer's panel: sky blue
    {colour::kRightButton, 0x56B4E9},  // right and accepted buttons
    {colour::kWrong, 0xF0894A},        // wrong and refused: orange, light enough for text on a panel
    {colour::kWrongDeep, 0xB3561B},    // its deep face under white text
    {colour::kGuessAccent, 0x4A6FD8},  // the guess game's blue, darker than right
    {colour::kHigherLowerAccent, 0xE6A23C},
    {colour::kItemsAccent, 0x8C8CE8},  // off the right answer's blue and green
    {colour::kAmber, 0xF0E442},
};
// White and yellow on black: panels and faces go dark, quiet text goes white.
inline constexpr PaletteEntry kHighContrast[] = {
    {colour::kPanel, 0x000000},       {colour::kPanelSolid, 0x000000},
    {colour::kMenuBar, 0x000000},     {colour::kSecondaryText, 0xFFFFFF},
    {colour::kGold, 0xFFE040},        {colour::kRight, 0x00C060},
    {colour::kRightButton, 0x00E676}, {colour::kWrong, 0xFF6E6E},
    {colour::kQuietButton, 0x303A44}, {colour::kOptionFace, 0x1C2A38},
    {colour::kWell, 0x000000},        {colour::kDisabled, 0x8A949C},
    {colour::kGuessAccent, 0x1E6FE0}, {colour::kHigherLowerAccent, 0xFF9F43},
    {colour::kQuizAccent, 0xB06CF0},  {colour::kItemsAccent, 0x22C7B5},
};
}  // namespace palettes

namespace type {
inline constexpr float kTitle = 44;
inline constexpr float kButton = 34;
inline constexpr float kBody = 28;
inline constexpr float kSmall = 22;
}  // namespace type

namespace metric {
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;
inline constexpr float kSafeMargin = 24;
inline constexpr float kContentWidth = 672;
inline constexpr float kTopBarHeight = 112;
inline constexpr float kBottomMenuHeight = 128;
inline constexpr int kBottomMenuEntries = 5;
inline constexpr float kButtonHeight = 96;
inline constexpr float kPillRadius = 48;
inline constexpr float kTileRadius = 24;
inline constexpr float kPanelRadius = 28;
inline constexpr float kBorderWidth = 2;
inline constexpr engine::Vec2 kFullCard{300, 420};
inline constexpr engine::Vec2 kMiniCard{120, 168};
inline constexpr float kShadowDrop = 12;
}  // namespace metric

namespace motion {
// The shrink press of the game's buttons: down to 0.85 in 0.15 s, back in 0.15 s.
inline constexpr float kPressedScale = 0.85f;
inline constexpr float kPressSeconds = 0.15f;
inline constexpr float kReleaseSeconds = 0.15f;
// Panels slide in and out with ease-in-out-back.
inline constexpr float kPanelSlideSeconds = 0.4f;
}  // namespace motion

}  // namespace game::ui
