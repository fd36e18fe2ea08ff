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
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "app/MyApp/MyApp.h"
#include "platform/Audio.h"
#include "platform/SaveFacility.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Taps the middle of the named node of the running scene; false when nothing took the tap.
bool tap(MyApp& app, const std::string& name) {
  auto scene = app.runningScene();
  auto node = scene ? scene->findByName(name) : nullptr;
  if (!node) return false;
  const platform::Rect box = node->boundingBoxInWorld();
  const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
  app.touchBegan(middle);
  const bool taken = !app.touchClaimants().empty();
  app.touchEnded(middle);
  return taken;
}

// page 0 is the title screen, 1-4 the introduction's pages; state.range(0) is the window width.
void measureFrames(benchmark::State& state, int page) {
  const bench::TempFolder folder;
  if (!folder.created()) {
    state.SkipWithError("cannot create a temporary data folder");
    return;
  }
  platform::SaveFacility::setDataFolder(folder.path().string());
  // A window of SDL's dummy driver has no GPU behind it: every frame goes through the software
  // renderer, whether or not the machine has a display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
  {
    MyApp app(MyApp::gameConfig(false, static_cast<int>(state.range(0)), 960));
    app.start();
    app.launch();
    bool reached = true;
    if (page > 0) app.enterScene("LoginScene");
    app.tick(0);
    for (int next = 2; next <= page && reached; ++next) {
      app.tick(0.5f);
      reached = tap(app, "Button_jixu");
    }
    app.tick(0.5f);  // into the page's animation
    if (!reached) {
      state.SkipWithError("a Button_jixu could not be tapped");
    } else if (!app.drawFrame(true)) {
      state.SkipWithError("no frame was drawn");
    } else {
      using Clock = std::chrono::steady_clock;
      std::vector<double> micros;
      for (auto _ : state) {
        const auto start = Clock::now();
        app.tick(kFrame);
        benchmark::DoNotOptimize(app.drawFrame(true));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      }
      std::sort(micros.begin(), micros.end());
      state.counters["p99_us"] = micros[micros.size() * 99 / 100];
      state.counters["max_us"] = micros.back();
    }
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
