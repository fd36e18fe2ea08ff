// One frame of the title screen and of each introduction page with SDL's software renderer.
//
// Each screen is reached as a player reaches it (the introduction's pages through their
// Button_jixu) in a window 720 or 1280 pixels wide and 960 high. Every iteration is one frame
// of the running game: the clock moves on by a 60th of a second and the screen is redrawn in
// full, so the measurement walks through every moment of the animations instead of one pose.
// Besides the mean, each run reports its 99th-percentile and slowest frame (p99_us, max_us):
// every frame must be fast, not only the average one.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameScreens.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// page 0 is the title screen, 1-4 the introduction's pages; state.range(0) is the window width.
void measureFrames(benchmark::State& state, int page) {
  bench::GameScreens game(static_cast<int>(state.range(0)));
  MyApp* app = game.app();
  if (!app) {
    state.SkipWithError("cannot create a temporary data folder");
    return;
  }
  const bool reached = game.reachPage(page);
  app->tick(0.5f);  // into the page's animation
  if (!reached) {
    state.SkipWithError("a Button_jixu could not be tapped");
  } else if (!app->drawFrame(true)) {
    state.SkipWithError("no frame was drawn");
  } else {
    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    for (auto _ : state) {
      const auto start = Clock::now();
      app->tick(kFrame);
      benchmark::DoNotOptimize(app->drawFrame(true));
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
  }
}

void BM_TitleFrame(benchmark::State& state) { measureFrames(state, 0); }
void BM_IntroPage1Frame(benchmark::State& state) { measureFrames(state, 1); }
void BM_IntroPage2Frame(benchmark::State& state) { measureFrames(state, 2); }
void BM_IntroPage3Frame(benchmark::State& state) { measureFrames(state, 3); }
void BM_IntroPage4Frame(benchmark::State& state) { measureFrames(state, 4); }

#define FRAME_BENCHMARK(fn) BENCHMARK(fn)->ArgName("width")->Arg(720)->Arg(1280)->Unit(benchmark::kMicrosecond)
FRAME_BENCHMARK(BM_TitleFrame);
FRAME_BENCHMARK(BM_IntroPage1Frame);
FRAME_BENCHMARK(BM_IntroPage2Frame);
FRAME_BENCHMARK(BM_IntroPage3Frame);
FRAME_BENCHMARK(BM_IntroPage4Frame);

}  // namespace
