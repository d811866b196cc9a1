// Player photos: a head-and-shoulders figure in a colour derived from the
// sprite's name, on a transparent ground, with the player's initials across the
// chest when the name is the player's. The ground stays clear so that a photo
// tinted black (a card not solved yet) leaves the figure's shape on the card
// rather than a dark square. A photo named by its file (the database's photo
// ids, digits) has no initials to show, so it shows the bare figure.
#include "front/sdl/sprites/SpritePainters.h"

namespace front {

using engine::Color;

void paintPhoto(const engine::Sprite& sprite, PaintContext& context) {
  Raster& r = context.raster;
  r.clear(Color{0, 0, 0, 0});
  const float w = static_cast<float>(r.width()), h = static_cast<float>(r.height());
  const std::uint32_t hash = nameHash(sprite.name);
  const Color base = hsv(static_cast<float>(hash % 360), 0.45f, 0.62f);
  const float s = std::min(w, h);
  // Lit from the upper left, so the figure reads as round on any card face.
  const Paint figure =
      Paint::radial({w * 0.42f, h * 0.32f}, shade(base, 0.05f), std::max(w, h) * 0.85f, shade(base, -0.6f));
  // Shoulders, neck, head.
  r.fill(Path().ellipse(w * 0.5f, h * 1.02f, s * 0.44f, h * 0.34f), figure);
  r.fill(Path().roundedRect(w * 0.5f - s * 0.08f, h * 0.5f, s * 0.16f, h * 0.2f, s * 0.05f), figure);
  r.fill(Path().ellipse(w * 0.5f, h * 0.4f, s * 0.17f, s * 0.2f), figure);
  // A little light on the head's side.
  r.fill(Path().ellipse(w * 0.45f, h * 0.36f, s * 0.07f, s * 0.1f), Color{1, 1, 1, 0.08f});
  if (context.text && readsAsName(sprite.name)) {
    context.text->draw(r, initialsOf(sprite.name, 2), true, s * 0.2f, {w * 0.5f, h * 0.84f}, w * 0.7f,
                       Color{1, 1, 1, 0.85f});
  }
}

}  // namespace front
