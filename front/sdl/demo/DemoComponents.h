// Small behaviours of the demo scene: a card that turns over and a looping
// countdown. (Buttons and the bottom menu are the game's screen kit.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace front {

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

}  // namespace front
