// HTML colour strings.
#include "engine/platform/Colour.h"

#include <cassert>

namespace engine {
namespace {

// Turns "#RRGGBB" and "#RRGGBBAA" text into colours, two hex digits per channel. parseHtmlColor()
// reports bad text as no value; htmlColor() builds on it for literals in the program.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  // "#FF8000" has 7 characters, so count is 3 and the bytes become 255, 128, 0; alpha keeps its
  // preset 255.
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int hi = hexDigit(text[1 + 2 * i]);
    int lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color htmlColor(std::string_view literal) {
  auto color = parseHtmlColor(literal);
  assert(color && "malformed colour literal");
  return color.value_or(Color::black());
}

}  // namespace engine
