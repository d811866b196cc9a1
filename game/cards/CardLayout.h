// Where the parts of a full and a mini card sit, shared by the card objects and
// by whoever paints the card backgrounds (the name band and the attribute panel
// are part of the background, so the labels must fall on them).
// Boxes are centres and sizes in card units, from the card's top-left corner,
// y downwards.
#pragma once

namespace game {

namespace cardlayout {

struct Box {
  float cx, cy, width, height;
  float top() const { return cy - height / 2; }
  float bottom() const { return cy + height / 2; }
  float left() const { return cx - width / 2; }
  float right() const { return cx + width / 2; }
};

namespace full {
inline constexpr float kWidth = 300;
inline constexpr float kHeight = 420;
inline constexpr Box kRating{63, 74, 76, 62};
inline constexpr Box kPosition{63, 120, 76, 30};
inline constexpr Box kFlag{63, 158, 48, 30};
inline constexpr Box kCrest{63, 204, 44, 44};
inline constexpr Box kPhoto{188, 140, 164, 188};
inline constexpr Box kNameBand{150, 256, 250, 38};
inline constexpr Box kName{150, 256, 236, 36};
// The attribute panel: two columns of three rows under the name band.
inline constexpr Box kAttributes{150, 334, 232, 100};
inline constexpr float kAttributeRowHeight = 31;
inline constexpr float kAttributeColumnWidth = 104;
inline constexpr float kRatingFont = 54;
inline constexpr float kPositionFont = 26;
inline constexpr float kNameFont = 26;
inline constexpr float kAttributeFont = 22;
}  // namespace full

namespace mini {
inline constexpr float kWidth = 120;
inline constexpr float kHeight = 168;
inline constexpr Box kRating{25, 30, 36, 26};
inline constexpr Box kPosition{25, 50, 34, 14};
inline constexpr Box kFlag{25, 68, 20, 13};
inline constexpr Box kCrest{25, 88, 18, 18};
inline constexpr Box kPhoto{77, 64, 62, 82};
inline constexpr Box kNameBand{60, 122, 104, 22};
inline constexpr Box kName{60, 122, 100, 20};
inline constexpr float kRatingFont = 22;
inline constexpr float kPositionFont = 12;
inline constexpr float kNameFont = 14;
// What the name's box gains in width per unit of text scale above 1 (at 150 %
// it spans 112 of the card's 120, inside the rim).
inline constexpr float kNameTextGrowth = 24;
}  // namespace mini

}  // namespace cardlayout

}  // namespace game
