// Building the card objects part by part.
#include "game/cards/CardPrefabs.h"

#include <string>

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

// Builds cards as trees of named child parts and finds those parts again by name. buildFullCard
// and buildMiniCard feed different layout constants to the same helpers: makeCard creates the root
// with its rectangle and background image, then addFaceParts hangs the pictures and labels under
// it. viewOfCard goes the other way and looks the parts up under a finished card, so both sides
// have to use the cardparts names. The order in which parts are added matters too, because card
// drawing takes them by position and not by name.
struct CardFrame {
  float width, height;
};

engine::GameObject& makeRoot(engine::World& world, engine::GameObject* parent, std::string name) {
  return parent ? parent->addChild(std::move(name)) : world.createObject(std::move(name));
}

// A child whose box is given from the card's top-left corner.
engine::GameObject& placed(engine::GameObject& parent, const char* name, CardFrame frame, const Box& box) {
  engine::GameObject& child = parent.addChild(name);
  // The box is measured from the top-left corner with y going down, but the rectangle is placed by
  // its centre, from the parent's centre, with y going up. In a 300 x 420 frame a box centred at
  // (150, 100) therefore lands at (0, 110).
  child.addComponent<engine::RectTransform>().setCentered({box.width, box.height},
                                                          {box.cx - frame.width / 2, frame.height / 2 - box.cy});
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
  // Long text stays on one line and gets smaller instead, down to half the nominal size: a label
  // of size 20 may shrink to 10.
  text.wrap = false;
  text.shrinkToFit = true;
  text.minFontSize = size * 0.5f;
  return text;
}

engine::GameObject& makeCard(engine::World& world, engine::GameObject* parent, std::string name, CardFrame frame) {
  engine::GameObject& card = makeRoot(world, parent, std::move(name));
  card.addComponent<engine::RectTransform>().setCentered({frame.width, frame.height});
  // The background sits on the root itself, so it comes before the child pictures as the card's
  // first image. Its raycastTarget is left alone, unlike theirs, because the card takes the taps.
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
  addPicture(card, cardparts::kPhoto, frame, l.photo);
  addPicture(card, cardparts::kFlag, frame, l.flag);
  addPicture(card, cardparts::kCrest, frame, l.crest);
  addLabel(card, cardparts::kName, frame, l.name, l.nameFont);
  addLabel(card, cardparts::kRating, frame, l.rating, l.ratingFont);
  addLabel(card, cardparts::kPosition, frame, l.position, l.positionFont);
}

// A child that is not found gives an empty handle instead of an error, which is how a mini card
// ends up with empty attribute handles.
template <class T>
engine::Handle<T> partOf(const engine::GameObject& card, const char* path) {
  const engine::GameObject* part = card.find(path);
  return part ? engine::Handle<T>(part->getComponent<T>()) : engine::Handle<T>();
}

}  // namespace

engine::GameObject& buildFullCard(engine::World& world, engine::GameObject* parent, std::string name) {
  namespace layout = cardlayout::full;
  const CardFrame frame{layout::kWidth, layout::kHeight};
  engine::GameObject& card = makeCard(world, parent, std::move(name), frame);
  addFaceParts(card, frame,
               {layout::kPhoto, layout::kFlag, layout::kCrest, layout::kName, layout::kRating, layout::kPosition,
                layout::kNameFont, layout::kRatingFont, layout::kPositionFont});

  // The panel is added after the shared parts so that its six labels come last in a depth-first
  // walk, at places 3 to 8 behind name, rating and position.
  engine::GameObject& attributes = placed(card, cardparts::kAttributes, frame, layout::kAttributes);
  // The attribute labels are children of the panel, so their boxes are measured from the panel's
  // corner and its size replaces the card's as the frame.
  const CardFrame panel{layout::kAttributes.width, layout::kAttributes.height};
  for (int i = 0; i < 6; ++i) {
    // The left column is filled from top to bottom before the right one: index 4 gives column 1,
    // row 1, which puts DEF in the middle of the right column.
    const int column = i / 3;
    const int row = i % 3;
    // Column centres lie at one and three quarters of the panel's width, and the three rows are
    // centred as a block. In a panel 100 high with rows of 30, the block starts at 5 and the row
    // centres are 20, 50 and 80.
    const Box box{panel.width / 4 + static_cast<float>(column) * panel.width / 2,
                  (panel.height - 3 * layout::kAttributeRowHeight) / 2 +
                      layout::kAttributeRowHeight * (static_cast<float>(row) + 0.5f),
                  layout::kAttributeColumnWidth, layout::kAttributeRowHeight};
    addLabel(attributes, cardparts::kAttribute[static_cast<std::size_t>(i)], panel, box, layout::kAttributeFont);
  }
  return card;
}

engine::GameObject& buildCardShadow(engine::GameObject& parent, engine::Vec2 cardSize, engine::Vec2 at) {
  // The blur spreads past the card's edges, more for a bigger card.
  const float grow = cardSize.x >= cardlayout::full::kWidth ? 10.0f : 8.0f;
  engine::GameObject& shadow = parent.addChild(cardparts::kShadow);
  // The margin is added on both sides, so a 300 x 420 card gets a 320 x 440 shadow.
  const engine::Vec2 size{cardSize.x + 2 * grow, cardSize.y + 2 * grow};
  shadow.addComponent<engine::RectTransform>().setCentered(size, {at.x, at.y - 12});
  auto& image = shadow.addComponent<engine::Image>();
  image.sprite = engine::Sprite{"24", "shadow", size.x, size.y};
  image.color = engine::Color{0, 0, 0, 0.35f};
  // The shadow reaches past the card's edges, and a tap on that margin must not count as a hit.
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
  // The name, tight in its band, widens with larger text to just inside the rim.
  if (auto* name = card.find(cardparts::kName)) {
    // The rectangle needs no null test here, since placed gives one to every part it creates.
    name->getComponent<engine::RectTransform>()->textGrowth.x = layout::kNameTextGrowth;
  }
  return card;
}

// The first attribute label alone decides the size, and complete() relies on this to know whether
// the attribute labels are required.
bool CardView::isFull() const { return static_cast<bool>(attributes[0]); }

// The parts both sizes share are tested first; the attribute labels count only on a full card, so
// their empty handles do not make a mini card incomplete.
bool CardView::complete() const {
  if (!root || !background || !photo || !flag || !crest || !name || !rating || !position) return false;
  if (!isFull()) return true;
  for (const auto& a : attributes) {
    if (!a) return false;
  }
  return true;
}

CardView viewOfCard(engine::GameObject& card) {
  CardView view;
  view.root = &card;
  view.background = card.getComponent<engine::Image>();
  view.photo = partOf<engine::Image>(card, cardparts::kPhoto);
  view.flag = partOf<engine::Image>(card, cardparts::kFlag);
  view.crest = partOf<engine::Image>(card, cardparts::kCrest);
  view.name = partOf<engine::Text>(card, cardparts::kName);
  view.rating = partOf<engine::Text>(card, cardparts::kRating);
  view.position = partOf<engine::Text>(card, cardparts::kPosition);
  for (std::size_t i = 0; i < view.attributes.size(); ++i) {
    // Attribute labels are grandchildren of the card, so they are reached through the panel with a
    // path such as "Atributos/PAC".
    const std::string path = std::string(cardparts::kAttributes) + "/" + cardparts::kAttribute[i];
    view.attributes[i] = partOf<engine::Text>(card, path.c_str());
  }
  return view;
}

CardView makeFullCard(engine::World& world, engine::GameObject* parent, std::string name) {
  return viewOfCard(buildFullCard(world, parent, std::move(name)));
}

CardView makeMiniCard(engine::World& world, engine::GameObject* parent, std::string name) {
  return viewOfCard(buildMiniCard(world, parent, std::move(name)));
}

}  // namespace game
