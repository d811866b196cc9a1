// A card photo without a picture: the painted silhouette carries the player's
// initials when its sprite is named by the player, and no text at all when it
// is named by the database's photo id (no stray digit on the chest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/sdl/sprites/Raster.h"
#include "front/sdl/sprites/SpritePainters.h"

namespace {

class RecordingText : public front::PaintText {
 public:
  std::vector<std::string> drawn;
  void draw(front::Raster&, std::string_view text, bool, float, engine::Vec2, float, engine::Color) override {
    drawn.emplace_back(text);
  }
};

std::vector<std::string> textOnPhoto(const char* name) {
  front::Raster raster(164, 188);
  RecordingText text;
  front::PaintContext context{raster, &text};
  front::paintPhoto(engine::Sprite{name, "photo", 164, 188}, context);
  return text.drawn;
}

TEST(CardPhoto, ShowsInitialsOfAPlayerNameAndNothingForAPhotoId) {
  struct Case {
    const char* name;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Luca Moretti", {"LM"}}, {"Émile Laurent", {"ÉL"}}, {"100000", {}}, {"0", {}}, {"158023.png", {}}, {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(textOnPhoto(c.name), c.expected) << '"' << c.name << '"';
}

TEST(CardPhoto, ThePhotoIsStillPaintedWithoutAName) {
  front::Raster raster(64, 64);
  front::PaintContext context{raster, nullptr};
  front::paintPhoto(engine::Sprite{"100000", "photo", 64, 64}, context);
  EXPECT_GT(raster.at(32, 24).a, 0.99f) << "the silhouette over its colour";
}

}  // namespace
