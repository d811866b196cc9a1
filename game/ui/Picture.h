// Images: flat rounded shapes, named sprites (icons, flags, crests, photos,
// backdrops) and the soft shadow panels and cards cast. Only images that are
// asked to take hits do; decoration lets the pointer through.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Colour.h"
#include "engine/ui/Image.h"
#include "game/ui/Box.h"

namespace game::ui {

enum class Hits { Pass, Take };

// A flat colour (rounded by `radius`) on an existing object.
engine::Image& setShape(engine::GameObject& object, engine::Color colour, float radius = 0,
                        Hits hits = Hits::Pass);
// A new child with a flat colour.
engine::Image& shape(engine::GameObject& parent, const Box& box, engine::Color colour, float radius = 0,
                     Hits hits = Hits::Pass);

// A sprite of a kind ("icon", "flag", "crest", "photo", "backdrop", ...) by name,
// shown at the box's size, tinted by `tint`.
engine::Image& setSprite(engine::GameObject& object, std::string_view name, std::string_view kind,
                         engine::Vec2 size, engine::Color tint = engine::Color::white());
engine::Image& sprite(engine::GameObject& parent, const Box& box, std::string_view name, std::string_view kind,
                      engine::Color tint = engine::Color::white());
// An icon of the front end's icon set (coin, home, cards, trophy, chart, pack,
// lock, settings, back, next, play, ...), white unless tinted.
engine::Image& icon(engine::GameObject& parent, const Box& box, std::string_view name,
                    engine::Color tint = engine::Color::white());

// The soft shadow (black at 35 %, 12 down) of something of `size` at `at` with
// corner radius `radius`, as a new child of `parent` named "shadow". Add it
// before what casts it, so it is drawn first.
engine::GameObject& softShadow(engine::GameObject& parent, engine::Vec2 size, engine::Vec2 at, float radius,
                               std::string_view name = "shadow");

// A 2-unit border (white at 12 %) around the object's rectangle, rounded by
// `radius`, as a child named "border" (drawn over the object, under later children).
engine::GameObject& border(engine::GameObject& object, engine::Vec2 size, float radius,
                           engine::Color colour = engine::Color{1, 1, 1, 0.12f});

}  // namespace game::ui
