// Headless demo: builds a small scene, animates it for a few seconds of frame
// time and prints what happened. The windowed front end replaces it.
#include <cstdio>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace {

struct Pulse : engine::Component {
  int beats = 0;
  engine::Routine run() {
    for (;;) {
      world().tweens().scale(gameObject(), {1.15f, 1.15f, 1}, 0.15f);
      world().tweens().scale(gameObject(), {1, 1, 1}, 0.15f).setDelay(0.15f);
      ++beats;
      co_await engine::seconds(0.5);
    }
  }
  void start() override { startRoutine(run()); }
};

}  // namespace

int main() {
  std::puts("Pitch Quiz: headless demo (no window yet; the windowed front end is on its way)");
  engine::World world;
  world.scenes().registerScene(0, [](engine::World& w) {
    w.createObject("button").addComponent<Pulse>();
  });
  world.scenes().loadScene(0);
  for (int i = 0; i < 180; ++i) world.frame(1.0f / 60);
  auto* pulse = world.findObjectOfType<Pulse>();
  std::printf("3 s of frames: the button pulsed %d times, scale now %.2f\n", pulse->beats,
              pulse->gameObject().transform().localScale.x);
  return 0;
}
