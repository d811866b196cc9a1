// A text label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Colour.h"

namespace engine {

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

enum class FontStyle { Body, Bold };

class Text : public Component {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 28;
  TextAlign alignment = TextAlign::Center;
  FontStyle fontStyle = FontStyle::Bold;
  bool wrap = true;
  bool shrinkToFit = false;  // reduce the size until the text fits the rectangle
  bool ellipsis = false;     // one line, cut to the rectangle's width with "…" when longer
  float minFontSize = 10;
  bool raycastTarget = false;
};

}  // namespace engine
