// Building images.
#include "game/ui/Picture.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/Style.h"

namespace game::ui {

// Builds the kit's images, all of them through setShape, which reuses the object's Image or adds
// one and overwrites its colour, radius and hit flag. setSprite puts a named sprite on top of
// that, and the other builders create the child object and work out the sprite's name and size. A
// sprite set earlier stays when setShape runs again.
engine::Image& setShape(engine::GameObject& object, engine::Color colour, float radius, Hits hits) {
  auto* existing = object.getComponent<engine::Image>();
  engine::Image& i = existing ? *existing : object.addComponent<engine::Image>();
  i.color = colour;
  i.cornerRadius = radius;
  i.raycastTarget = hits == Hits::Take;
  return i;
}

engine::Image& shape(engine::GameObject& parent, const Box& box, engine::Color colour, float radius, Hits hits) {
  return setShape(node(parent, box), colour, radius, hits);
}

engine::Image& setSprite(engine::GameObject& object, std::string_view name, std::string_view kind,
                         engine::Vec2 size, engine::Color tint) {
  // The default radius and hits apply here, so a sprite lets the pointer through even if the
  // object took taps before.
  engine::Image& i = setShape(object, tint);
  i.sprite = engine::Sprite{std::string(name), std::string(kind), size.x, size.y};
  return i;
}

engine::Image& sprite(engine::GameObject& parent, const Box& box, std::string_view name, std::string_view kind,
                      engine::Color tint) {
  return setSprite(node(parent, box), name, kind, box.size, tint);
}

engine::Image& icon(engine::GameObject& parent, const Box& box, std::string_view name, engine::Color tint) {
  return sprite(parent, box, name, "icon", tint);
}

engine::GameObject& softShadow(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 at, float radius,
                               std::string_view name) {
  // The painted blur reaches 16 units past the edges.
  const engine::Vec2 grown{size.x + 32, size.y + 32};
  // Growing by 32 about the same centre gives 16 on every side: a 200 by 100 shape gets a 232 by
  // 132 shadow.
  engine::GameObject& shadow = node(parent, centred(name, {at.x, at.y - metric::kShadowDrop}, grown));
  setSprite(shadow, std::to_string(static_cast<int>(std::lround(radius))), "shadow", grown, colour::kShadow);
  return shadow;
}

engine::GameObject& border(engine::GameObject& object, engine::Vec2 size, float radius, engine::Color colour) {
  // The child stretches with the object and its box has no size of its own, so the sprite's size
  // comes from the caller. Radius 28 and width 2 give the name "28/2".
  engine::GameObject& b = node(object, {"border", Anchor::Stretch, {}, {}});
  // The outline painter reads the radius and the width from the name.
  setSprite(b,
            std::to_string(static_cast<int>(std::lround(radius))) + "/" +
                std::to_string(static_cast<int>(metric::kBorderWidth)),
            "outline", size, colour);
  return b;
}

}  // namespace game::ui
