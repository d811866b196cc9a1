// Easing curves, the standard Penner set. Each maps progress 0..1 to a factor
// (0 at the start, 1 at the end; the back and elastic curves overshoot).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float evaluateEase(Ease ease, float t);

// The same direction of easing without overshoot or rebound: the back, elastic
// and bounce curves become cubic ones; the others are returned as they are.
Ease withoutOvershoot(Ease ease);

}  // namespace engine
