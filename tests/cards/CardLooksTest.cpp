// The painted card backgrounds: each of the eleven looks is its own, and the
// label colour of its type code stays readable where the labels sit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "front/sdl/sprites/CardPainters.h"
#include "game/cards/CardLayout.h"
#include "game/cards/CardSprites.h"
#include "game/cards/Functions.h"

using namespace game;

namespace {

using cardlayout::Box;
using engine::Color;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
float contrast(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

front::Raster paint(std::string_view name, bool mini, float scale = 1) {
  const float w = mini ? cardlayout::mini::kWidth : cardlayout::full::kWidth;
  const float h = mini ? cardlayout::mini::kHeight : cardlayout::full::kHeight;
  front::Raster raster(static_cast<int>(w * scale), static_cast<int>(h * scale));
  front::PaintContext context{raster, nullptr};
  const engine::Sprite sprite{std::string(name), mini ? "card-mini" : "card", w, h};
  (mini ? front::paintMiniCard : front::paintCard)(sprite, context);
  return raster;
}

// The contrast that 90 % of the box's pixels reach against the label colour.
float contrastInBox(const front::Raster& raster, const Box& box, Color label, float scale) {
  std::vector<float> values;
  for (int y = static_cast<int>(box.top() * scale); y < static_cast<int>(box.bottom() * scale); ++y) {
    for (int x = static_cast<int>(box.left() * scale); x < static_cast<int>(box.right() * scale); ++x) {
      values.push_back(contrast(raster.at(x, y), label));
    }
  }
  std::sort(values.begin(), values.end());
  return values[values.size() / 10];
}

struct LabelArea {
  const char* name;
  Box box;
  float needed;  // large bold text needs 3:1, small text 4.5:1
};

class CardLooks : public ::testing::TestWithParam<int> {};

TEST_P(CardLooks, LabelsStayReadableOnTheirBackground) {
  const int code = GetParam();
  const std::string_view name = cardsprites::kBackgroundNames[static_cast<std::size_t>(code)];
  const Color label = Functions::ColorTipoCarta(code);
  namespace full = cardlayout::full;
  namespace mini = cardlayout::mini;
  const front::Raster big = paint(name, false, 1);
  for (const LabelArea& area :
       {LabelArea{"rating", full::kRating, 3}, LabelArea{"position", full::kPosition, 3},
        LabelArea{"name", full::kName, 3}, LabelArea{"attributes", full::kAttributes, 3}}) {
    EXPECT_GE(contrastInBox(big, area.box, label, 1), area.needed) << name << " full card, " << area.name;
  }
  const front::Raster small = paint(name, true, 2);
  for (const LabelArea& area :
       {LabelArea{"rating", mini::kRating, 3}, LabelArea{"position", mini::kPosition, 4.5f},
        LabelArea{"name", mini::kName, 4.5f}}) {
    EXPECT_GE(contrastInBox(small, area.box, label, 2), area.needed) << name << " mini card, " << area.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CardLooks, ::testing::Range(0, 11));

TEST(CardLooks, EveryLookDiffersFromEveryOther) {
  std::vector<front::Raster> looks;
  for (std::string_view name : cardsprites::kBackgroundNames) looks.push_back(paint(name, false));
  for (std::size_t a = 0; a < looks.size(); ++a) {
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      double difference = 0;
      int pixels = 0;
      for (int y = 0; y < looks[a].height(); y += 2) {
        for (int x = 0; x < looks[a].width(); x += 2) {
          const Color p = looks[a].at(x, y), q = looks[b].at(x, y);
          difference += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
          ++pixels;
        }
      }
      EXPECT_GT(difference / pixels, 0.08)
          << cardsprites::kBackgroundNames[a] << " and " << cardsprites::kBackgroundNames[b];
    }
  }
}

TEST(CardLooks, OutsideTheCardShapeIsTransparent) {
  const front::Raster card = paint("Gold_Rare", false);
  EXPECT_EQ(card.at(0, 0).a, 0) << "top-left corner";
  EXPECT_EQ(card.at(card.width() - 1, card.height() - 1).a, 0) << "bottom-right corner";
  EXPECT_EQ(card.at(card.width() / 2, card.height() / 2).a, 1);
}

}  // namespace
