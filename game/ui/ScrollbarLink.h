// Keeps a list's scrollbar and its scrolling content in step: dragging the
// list moves the bar's value (1 at the top, 0 at the bottom) and its handle; a
// value set from outside (the navigation's reset to the top) moves the list.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollbarLink : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> scroll;
  engine::Handle<engine::Scrollbar> bar;
  engine::Handle<engine::GameObject> handle;  // the bar's thumb, moved along its track

  void update(float deltaTime) override;
  void remapReferences(const engine::ObjectRemap& remap) override;

 private:
  float shown_ = -1;  // the value this link last wrote or followed
};

}  // namespace game
