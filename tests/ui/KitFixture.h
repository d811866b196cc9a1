// A headless world with a full-canvas root to build kit parts on, and pointer
// input by object for presses held over several frames.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

namespace pqtest {

class KitTest : public ::testing::Test {
 protected:
  Harness h;
  engine::GameObject& root = makeRoot();

  engine::GameObject& makeRoot() {
    engine::GameObject& r = h.world().createObject("pantalla");
    r.addComponent<engine::RectTransform>().setStretch();
    return r;
  }
  engine::GameObject* at(std::string_view path) { return h.object(std::string("pantalla/") + std::string(path)); }
  void press(const engine::GameObject& o) { h.world().events().pointerDown(h.driver().centerOf(o)); }
  void release(const engine::GameObject& o) { h.world().events().pointerUp(h.driver().centerOf(o)); }
  engine::GameObject* hitAt(engine::Vec2 p) { return h.world().events().raycast(p); }
};

}  // namespace pqtest
