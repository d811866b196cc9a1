// Building the card objects part by part.
#include "game/cards/CardPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardLayout.h"

namespace game {

namespace {

using cardlayout::Box;

struct CardFrame {
  float width, height;
};

engine::GameObject& makeRoot(engine::World& world, engine::GameObject* parent, std::string name) {
  return parent ? parent->addChild(std::move(name)) : world.createObject(std::move(name));
}

// A child whose box is given from the card's top-left corner.
engine::GameObject& placed(engine::GameObject& parent, const char* name, CardFrame frame, const Box& box) {
  engine::GameObject& child = parent.addChild(name);
  child.addComponent<engine::RectTransform>().setCentered(
      {box.width, box.height}, {box.cx - frame.width / 2, frame.height / 2 - box.cy});
  return child;
}

void addPicture(engine::GameObject& parent, const char* name, CardFrame frame, const Box& box) {
  auto& image = placed(parent, name, frame, box).addComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;  // the card itself takes the taps
}

engine::Text& addLabel(engine::GameObject& parent, const char* name, CardFrame frame, const Box& box, float size) {
  auto& text = placed(parent, name, frame, box).addComponent<engine::Text>();
  text.fontSize = size;
  text.fontStyle = engine::FontStyle::Bold;
  text.alignment = engine::TextAlign::Center;
  text.color = engine::htmlColor("#212121");
  text.wrap = false;
  text.shrinkToFit = true;
  text.minFontSize = size * 0.5f;
  return text;
}

engine::GameObject& makeCard(engine::World& world, engine::GameObject* parent, std::string name, CardFrame frame) {
  engine::GameObject& card = makeRoot(world, parent, std::move(name));
  card.addComponent<engine::RectTransform>().setCentered({frame.width, frame.height});
  auto& background = card.addComponent<engine::Image>();
  background.preserveAspect = true;
  return card;
}

// The boxes and sizes of the parts every card has.
struct FaceLayout {
  Box photo, flag, crest, name, rating, position;
  float nameFont, ratingFont, positionFont;
};

// The parts both cards share, in the order card drawing counts them: after the
// card's own image, photo, flag and crest; then the name, rating and position labels.
void addFaceParts(engine::GameObject& card, CardFrame frame, const FaceLayout& l) {
  addPicture(card, "Foto", frame, l.photo);
  addPicture(card, "Bandera", frame, l.flag);
  addPicture(card, "Escudo", frame, l.crest);
  addLabel(card, "Nombre", frame, l.name, l.nameFont);
  addLabel(card, "Media", frame, l.rating, l.ratingFont);
  addLabel(card, "Posicion", frame, l.position, l.positionFont);
}

}  // namespace

engine::GameObject& buildFullCard(engine::World& world, engine::GameObject* parent, std::string name) {
  namespace layout = cardlayout::full;
  const CardFrame frame{layout::kWidth, layout::kHeight};
  engine::GameObject& card = makeCard(world, parent, std::move(name), frame);
  addFaceParts(card, frame,
               {layout::kPhoto, layout::kFlag, layout::kCrest, layout::kName, layout::kRating, layout::kPosition,
                layout::kNameFont, layout::kRatingFont, layout::kPositionFont});

  engine::GameObject& attributes = placed(card, "Atributos", frame, layout::kAttributes);
  const CardFrame panel{layout::kAttributes.width, layout::kAttributes.height};
  static constexpr const char* kNames[6] = {"PAC", "SHO", "PAS", "DRI", "DEF", "PHY"};
  for (int i = 0; i < 6; ++i) {
    const int column = i / 3;
    const int row = i % 3;
    const Box box{panel.width / 4 + static_cast<float>(column) * panel.width / 2,
                  (panel.height - 3 * layout::kAttributeRowHeight) / 2 + layout::kAttributeRowHeight *
                      (static_cast<float>(row) + 0.5f),
                  layout::kAttributeColumnWidth, layout::kAttributeRowHeight};
    addLabel(attributes, kNames[i], panel, box, layout::kAttributeFont);
  }
  return card;
}

engine::GameObject& buildCardShadow(engine::GameObject& parent, engine::Vec2 cardSize, engine::Vec2 at) {
  // The blur spreads past the card's edges, more for a bigger card.
  const float grow = cardSize.x >= cardlayout::full::kWidth ? 10.0f : 8.0f;
  engine::GameObject& shadow = parent.addChild("Sombra");
  const engine::Vec2 size{cardSize.x + 2 * grow, cardSize.y + 2 * grow};
  shadow.addComponent<engine::RectTransform>().setCentered(size, {at.x, at.y - 12});
  auto& image = shadow.addComponent<engine::Image>();
  image.sprite = engine::Sprite{"24", "shadow", size.x, size.y};
  image.color = engine::Color{0, 0, 0, 0.35f};
  image.raycastTarget = false;
  return shadow;
}

engine::GameObject& buildMiniCard(engine::World& world, engine::GameObject* parent, std::string name) {
  namespace layout = cardlayout::mini;
  const CardFrame frame{layout::kWidth, layout::kHeight};
  engine::GameObject& card = makeCard(world, parent, std::move(name), frame);
  addFaceParts(card, frame,
               {layout::kPhoto, layout::kFlag, layout::kCrest, layout::kName, layout::kRating, layout::kPosition,
                layout::kNameFont, layout::kRatingFont, layout::kPositionFont});
  return card;
}

}  // namespace game
