// RGBA colours and the HTML colour strings the scenes are written with.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color withAlpha(float alpha) const { return Color{r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case). Anything else,
// including surrounding white space, gives no value.
std::optional<Color> parseHtmlColor(std::string_view text);

// Parses a colour the program itself wrote; asserts on a malformed literal.
Color htmlColor(std::string_view literal);

}  // namespace engine
