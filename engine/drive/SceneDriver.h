// Drives a world the way a player would, by object paths: tap, drag, type, and
// read back state. Used by the test harness and by the front end's scripts.
// A path is the names of objects from the scene roots joined by "/".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class SceneDriver {
 public:
  SceneDriver(World& world, float fixedDeltaTime) : world_(world), dt_(fixedDeltaTime) {}

  World& world() { return world_; }
  float fixedDeltaTime() const { return dt_; }

  // Called after every frame the driver runs (a window draws and presents there);
  // returning false stops the driver: it runs no more frames.
  void setAfterFrame(std::function<bool()> hook) { afterFrame_ = std::move(hook); }
  bool stopped() const { return stopped_; }

  void frames(int count);
  // Runs frames until at least `seconds` of frame time have passed.
  void wait(double seconds);

  // Null when no object has this path.
  GameObject* find(std::string_view path) const;
  // The canvas point at the centre of the object's rectangle.
  Vec2 centerOf(const GameObject& object) const;

  // Press and release at the object's centre, one frame each. False (with
  // `error` set) when the path is unknown or inactive.
  bool tap(std::string_view path, std::string* error = nullptr);
  // Press at the object's centre, move by (dx, dy) over `seconds`, release.
  bool drag(std::string_view path, Vec2 delta, double seconds, std::string* error = nullptr);
  void type(std::string_view text);
  void pressBack();

 private:
  World& world_;
  float dt_;
  std::function<bool()> afterFrame_;
  bool stopped_ = false;
};

}  // namespace engine
