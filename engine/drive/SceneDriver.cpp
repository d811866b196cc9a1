// Driving a world by object paths.
#include "engine/drive/SceneDriver.h"

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"

namespace engine {

// Plays a user's input into a world by sending pointer, text and back events to its event system
// and running frames so that they are processed. Every frame goes through frames(), which calls
// the hook after each one. Once the hook returns false, stopped_ stays set and later calls run no
// frames, though tap and drag still return true for a valid target.
void SceneDriver::frames(int count) {
  for (int i = 0; i < count && !stopped_; ++i) {
    world_.frame(dt_);
    if (afterFrame_ && !afterFrame_()) stopped_ = true;
  }
}

void SceneDriver::wait(double seconds) {
  if (dt_ <= 0) return;
  // Same tolerance as routine waits: 0.1 s at 0.02 s per frame is 5 frames.
  const int count = static_cast<int>(std::ceil(seconds / dt_ - 1e-6));
  frames(count);
}

GameObject* SceneDriver::find(std::string_view path) const { return world_.find(path); }

Vec2 SceneDriver::centerOf(const GameObject& object) const {
  const ObjectGeometry g = geometryOf(object);
  return g.toCanvas.apply(g.rect.center());
}

namespace {

bool checkTarget(GameObject* object, std::string_view path, std::string* error) {
  if (!object) {
    if (error) *error = "no object at path \"" + std::string(path) + "\"";
    return false;
  }
  if (!object->activeInHierarchy()) {
    if (error) *error = "object \"" + std::string(path) + "\" is inactive";
    return false;
  }
  return true;
}

}  // namespace

bool SceneDriver::tap(std::string_view path, std::string* error) {
  GameObject* object = find(path);
  if (!checkTarget(object, path, error)) return false;
  // Taken once, before any frame runs, so the release lands on the same point even if the press
  // moves or destroys the object.
  const Vec2 at = centerOf(*object);
  world_.events().pointerDown(at);
  frames(1);
  world_.events().pointerUp(at);
  frames(1);
  return true;
}

bool SceneDriver::drag(std::string_view path, Vec2 delta, double seconds, std::string* error) {
  GameObject* object = find(path);
  if (!checkTarget(object, path, error)) return false;
  const Vec2 start = centerOf(*object);
  world_.events().pointerDown(start);
  frames(1);
  // 0.1 s at 0.02 s per frame gives 5 moves, the second at 0.4 of the way; with press and release
  // the drag takes 7 frames. A zero duration still makes one move, and the last move ends exactly
  // where the release happens.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt_)));
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    world_.events().pointerMove(start + delta * f);
    frames(1);
  }
  world_.events().pointerUp(start + delta);
  frames(1);
  return true;
}

void SceneDriver::type(std::string_view text) {
  world_.events().typeText(std::string(text));
  frames(1);
}

void SceneDriver::pressBack() {
  world_.events().pressBack();
  frames(1);
}

}  // namespace engine
