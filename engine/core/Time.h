// Frame time as the game sees it: scaled time for gameplay, unscaled real time
// for things that must not slow down with the time scale.
#pragma once

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled duration of the current frame, seconds
  float unscaledDeltaTime = 0;  // the same, unscaled
  double time = 0;              // scaled seconds since the world started
  double unscaledTime = 0;      // real seconds since the world started
  float timeScale = 1;
  long frameCount = 0;
};

}  // namespace engine
