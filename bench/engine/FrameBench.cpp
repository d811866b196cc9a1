// Per-frame cost of the engine: an empty frame (the baseline), 10,000 objects each
// with a running scale tween, and the same plus 1,000 running routines.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace {

struct Ticker : engine::Component {
  long ticks = 0;
  engine::Routine run() {
    for (;;) {
      ++ticks;
      co_await engine::seconds(0.001);
    }
  }
};

// Keeps every tween running: ping-pong between two scales, far longer than the run.
void addTweens(engine::World& world, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = world.createObject("o");
    world.tweens().scale(o, {2, 2, 1}, 1e6f);
  }
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.frame(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_Frame10kTweens(benchmark::State& state) {
  engine::World world;
  addTweens(world, 10000);
  for (auto _ : state) world.frame(1.0f / 60);
  state.counters["tweens"] = static_cast<double>(world.tweens().count());
}
BENCHMARK(BM_Frame10kTweens)->Unit(benchmark::kMicrosecond);

void BM_Frame10kTweens1kRoutines(benchmark::State& state) {
  engine::World world;
  addTweens(world, 10000);
  engine::GameObject& holder = world.createObject("routines");
  for (int i = 0; i < 1000; ++i) {
    auto& ticker = holder.addChild("t").addComponent<Ticker>();
    ticker.startRoutine(ticker.run());
  }
  for (auto _ : state) world.frame(1.0f / 60);
  state.counters["routines"] = static_cast<double>(world.routines().count());
}
BENCHMARK(BM_Frame10kTweens1kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
