// Small behaviours of the demo scene: buttons that shrink while pressed and
// click, a card that turns over, a looping countdown, and a bottom menu whose
// selected entry takes the highlight colour.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Colour.h"
#include "engine/ui/Events.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace front {

class PressFeedback : public engine::Component, public engine::PointerHandler {
 public:
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;

 private:
  bool enabled() const;
};

class CardTurner : public engine::Component {
 public:
  float interval = 3.0f;  // seconds between turns
  void flip();
  void update(float deltaTime) override;
  int turns() const { return turns_; }

 private:
  float untilNext_ = 1.5f;
  int turns_ = 0;
};

class Countdown : public engine::Component {
 public:
  float length = 10;
  engine::Handle<engine::Image> bar;
  engine::Handle<engine::Image> dial;
  engine::Handle<engine::Text> label;
  void update(float deltaTime) override;

 private:
  float elapsed_ = 0;
};

class MenuBar : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> entries;
  engine::Color normal = engine::Color::rgba8(0xB8, 0xC4, 0xCE);
  engine::Color selected = engine::Color::rgba8(0xFF, 0xC8, 0x3D);
  void select(std::size_t index);
  std::size_t selectedIndex() const { return selected_; }

 private:
  std::size_t selected_ = 0;
};

}  // namespace front
