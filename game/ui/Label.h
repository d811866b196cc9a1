// Labels in the game's type: titles 44, button labels 34, body 28, small print
// 22, in the bold face (titles, numbers, buttons) or the body face.
//
//   ui::label(root, kTitle, "CARD GALLERY", ui::text::kTitle);
//   ui::label(row, kClub, club, ui::text::kSmallBody.in(ui::colour::kSecondaryText).aligned(engine::TextAlign::Left));
#pragma once

#include <string>

#include "engine/platform/Colour.h"
#include "engine/ui/Text.h"
#include "game/ui/Box.h"
#include "game/ui/Style.h"

namespace game::ui {

struct TextStyle {
  float size = type::kBody;
  engine::FontStyle face = engine::FontStyle::Bold;
  engine::Color colour = colour::kPrimaryText;
  engine::TextAlign align = engine::TextAlign::Center;
  bool wrap = false;   // one line, else broken into lines at word boundaries
  float minSize = 10;  // how far the label may shrink to fit its box

  constexpr TextStyle in(engine::Color c) const {
    TextStyle s = *this;
    s.colour = c;
    return s;
  }
  constexpr TextStyle aligned(engine::TextAlign a) const {
    TextStyle s = *this;
    s.align = a;
    return s;
  }
  constexpr TextStyle sized(float points) const {
    TextStyle s = *this;
    s.size = points;
    return s;
  }
  constexpr TextStyle wrapping() const {
    TextStyle s = *this;
    s.wrap = true;
    return s;
  }
  // A one-line label that may shrink to half its size (call after sized()).
  constexpr TextStyle shrinkingToHalf() const {
    TextStyle s = *this;
    s.minSize = size * 0.5f;
    return s;
  }
  constexpr TextStyle bodyFace() const {
    TextStyle s = *this;
    s.face = engine::FontStyle::Body;
    return s;
  }
};

namespace text {
inline constexpr TextStyle kTitle{type::kTitle, engine::FontStyle::Bold};
inline constexpr TextStyle kButton{type::kButton, engine::FontStyle::Bold};
inline constexpr TextStyle kBody{type::kBody, engine::FontStyle::Body};
inline constexpr TextStyle kBodyBold{type::kBody, engine::FontStyle::Bold};
inline constexpr TextStyle kSmall{type::kSmall, engine::FontStyle::Bold, colour::kSecondaryText};
inline constexpr TextStyle kSmallBody{type::kSmall, engine::FontStyle::Body, colour::kSecondaryText};
inline constexpr TextStyle kNumber{type::kButton, engine::FontStyle::Bold, colour::kGold};
}  // namespace text

// Puts a label on an existing object.
engine::Text& setLabel(engine::GameObject& object, std::string value, const TextStyle& style);
// A new labelled child placed by the box.
engine::Text& label(engine::GameObject& parent, const Box& box, std::string value, const TextStyle& style);
// Shorthand for builders that place by centre: a one-line label in a centred box
// of `size` at `at`, shrinking to fit down to half its size.
engine::Text& centredLabel(engine::GameObject& parent, std::string_view name, std::string value, engine::Vec2 size,
                           engine::Vec2 at, float fontSize, engine::Color colour,
                           engine::TextAlign align = engine::TextAlign::Center,
                           engine::FontStyle face = engine::FontStyle::Bold);

}  // namespace game::ui
