// One second of an animated screen as the game's loop runs it: the clock moves on a 60th of a
// second at a time and a frame is drawn only when an armature's picture changed. The time per
// iteration is the CPU that one second of the animation costs (core_pct = its share of one
// core); frames_per_s counts the frames actually drawn in that second.
#include <chrono>

#include <benchmark/benchmark.h>

#include "GameScreens.h"

namespace {

// page 0 is the title screen, 1-4 the introduction's pages.
void BM_AnimatedSecond(benchmark::State& state) {
  bench::GameScreens game(720);
  MyApp* app = game.app();
  if (!app) {
    state.SkipWithError("cannot create a temporary data folder");
    return;
  }
  if (!game.reachPage(static_cast<int>(state.range(0)))) {
    state.SkipWithError("a Button_jixu could not be tapped");
    return;
  }
  app->tick(0.5f);
  app->drawFrame(true);
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) {
      app->tick(1.0f / 60);
      frames += app->drawFrame();
    }
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const auto seconds = static_cast<double>(state.iterations());  // of animation
  state.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
  state.counters["core_pct"] = 100 * spent.count() / seconds;
}

BENCHMARK(BM_AnimatedSecond)->ArgName("page")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
