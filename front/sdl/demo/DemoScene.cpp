// Building the demo scene.
#include "front/sdl/demo/DemoScene.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace front {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

GameObject& box(GameObject& parent, const char* name, Vec2 size, Vec2 at, Color colour, float radius = 0) {
  GameObject& o = parent.addChild(name);
  o.addComponent<engine::RectTransform>().setCentered(size, at);
  auto& image = o.addComponent<engine::Image>();
  image.color = colour;
  image.cornerRadius = radius;
  return o;
}

void buildDemo(engine::World& world) {
  GameObject& canvas = world.createObject("demo");
  canvas.addComponent<engine::RectTransform>().setStretch();
  auto& back = canvas.addComponent<engine::Image>();
  back.color = engine::htmlColor("#0B3D2E");
  GameObject& panel = box(canvas, "panel", {672, 400}, {0, 200}, engine::htmlColor("#12253A").withAlpha(0.92f), 28);
  GameObject& title = panel.addChild("title");
  title.addComponent<engine::RectTransform>().setCentered({600, 80}, {0, 120});
  auto& t = title.addComponent<engine::Text>();
  t.text = "PITCH QUIZ";
  t.fontSize = 44;
  box(canvas, "play", {400, 96}, {0, -200}, engine::htmlColor("#3DDC84"), 48);
}

}  // namespace

void registerDemoScene(engine::World& world) { world.scenes().registerScene(kDemoSceneIndex, buildDemo); }

}  // namespace front
