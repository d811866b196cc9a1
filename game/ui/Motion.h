// The kit's motion: panels slide with ease-in-out-back (the game's own tweens
// elsewhere). Each lands exactly on its end position. With reduced motion
// (ui::reducedMotion()) a panel does not travel: it is put in its place at once
// and fades in there over the same time.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/ui/Style.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::ui {

// Starts the object `offset` away from where it is and slides it back into place.
engine::TweenBuilder slideIn(engine::GameObject& object, engine::Vec2 offset,
                             float seconds = motion::kPanelSlideSeconds);
// Slides the object from where it is to `to` (its local position).
engine::TweenBuilder slideTo(engine::GameObject& object, engine::Vec2 to,
                             float seconds = motion::kPanelSlideSeconds);
// Fades the object and everything under it in from clear to the alphas they
// have now (exactly those at the end).
engine::TweenBuilder fadeIn(engine::GameObject& object, float seconds = motion::kPanelSlideSeconds);

}  // namespace game::ui
