// Opening the house list on the main screen, from the work button's tap to its first drawn frame
// (ten tiers with their prices, marks and ever-bought pictures in the scroll view), with SDL's
// software renderer in a 720 x 960 window. Between iterations, outside the measurement, the list
// is left again with its leave button. A second benchmark draws one frame with the list open.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "app/MyApp/MyApp.h"
#include "app/models/Yimai/FangziYimai.h"
#include "platform/Audio.h"
#include "platform/SaveFacility.h"

namespace {

bool tap(MyApp& app, const std::string& name) {
  auto scene = app.runningScene();
  if (!scene) return false;
  // The topmost node of that name: the start dialog's start button lies over the main screen's.
  platform::Node::Ptr node;
  std::function<void(const platform::Node::Ptr&)> walk = [&](const platform::Node::Ptr& n) {
    for (const auto& child : n->children()) {
      if (child->name() == name && child->isVisible()) node = child;
      walk(child);
    }
  };
  walk(scene);
  if (!node) return false;
  const platform::Rect box = node->boundingBoxInWorld();
  const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
  app.touchBegan(middle);
  const bool taken = !app.touchClaimants().empty();
  app.touchEnded(middle);
  return taken;
}

// The main screen in a run, houses 2 and 7 bought in earlier runs. Null after a failure.
std::unique_ptr<MyApp> mainScreenInARun(benchmark::State& state, const bench::TempFolder& folder) {
  platform::SaveFacility::setDataFolder(folder.path().string());
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
  auto app = std::make_unique<MyApp>(MyApp::gameConfig(false, 720, 960));
  app->start();
  app->launch();
  app->enterScene("MainScene");
  app->tick(0.5f);
  FangziYimai::set_I_true(2);
  FangziYimai::set_I_true(7);
  if (!tap(*app, "Button_kaishi_youxi") || !tap(*app, "Button_kaishi_youxi")) {
    state.SkipWithError("the run could not be started");
    return nullptr;
  }
  app->tick(0.5f);
  if (!app->drawFrame(true)) {
    state.SkipWithError("no frame was drawn");
    return nullptr;
  }
  return app;
}

void BM_OpenHouseListToFirstFrame(benchmark::State& state) {
  const bench::TempFolder folder;
  auto app = mainScreenInARun(state, folder);
  if (!app) return;
  for (auto _ : state) {
    if (!tap(*app, "Button_kanfangzi")) {
      state.SkipWithError("the house button took no tap");
      break;
    }
    benchmark::DoNotOptimize(app->drawFrame(true));
    state.PauseTiming();
    tap(*app, "Button_likai");
    app->tick(1.0f / 60);
    app->drawFrame(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenHouseListToFirstFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same frame without the list, for comparison.
void BM_MainScreenFrame(benchmark::State& state) {
  const bench::TempFolder folder;
  auto app = mainScreenInARun(state, folder);
  if (!app) return;
  for (auto _ : state) {
    app->tick(1.0f / 60);
    benchmark::DoNotOptimize(app->drawFrame(true));
  }
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_HouseListFrame(benchmark::State& state) {
  const bench::TempFolder folder;
  auto app = mainScreenInARun(state, folder);
  if (!app || !tap(*app, "Button_kanfangzi")) {
    if (app) state.SkipWithError("the house button took no tap");
    return;
  }
  for (auto _ : state) {
    app->tick(1.0f / 60);
    benchmark::DoNotOptimize(app->drawFrame(true));
  }
}
BENCHMARK(BM_HouseListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
