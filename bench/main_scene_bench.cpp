// The main screen with SDL's software renderer in a 720 x 960 window, reached and played as a
// player does (start button, the start dialog's start, market presses, slot taps):
//
//  - one frame while a run is in play (the clock moves a 60th of a second, drawn though nothing
//    changed), and one in which a label of the main layout changes, so that all of it is drawn;
//  - the busiest frame: three news pop-ups stacked over the open buy dialog, drawn as it stands
//    and while the topmost pop-up changes as a whole (scaled), so that all of it, its dim
//    included, is drawn again;
//  - one week tick from the press of the market button to the drawn frame with its pop-ups;
//  - opening the buy dialog from a market slot to its first drawn frame.
//
// Each reports its median and 99th-percentile time (median_us, p99_us) besides the mean.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "app/MyApp/MyApp.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/TeachShown/TeachShown.h"
#include "app/scenes/Stage.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SaveFacility.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

void collectNamed(const platform::Node::Ptr& root, const std::string& name, std::vector<platform::Node::Ptr>& out) {
  for (const auto& child : root->children()) {
    if (child->name() == name) out.push_back(child);
    collectNamed(child, name, out);
  }
}

bool shownOnScreen(const platform::Node& node) {
  for (const platform::Node* n = &node; n; n = n->parent().get())
    if (!n->isVisible()) return false;
  return true;
}

// Taps the topmost shown node of that name (a dialog's start button lies over the screen's).
bool tap(MyApp& app, const std::string& name) {
  auto scene = app.runningScene();
  if (!scene) return false;
  std::vector<platform::Node::Ptr> named;
  collectNamed(scene, name, named);
  for (auto it = named.rbegin(); it != named.rend(); ++it) {
    if (!shownOnScreen(**it)) continue;
    const platform::Rect box = (*it)->boundingBoxInWorld();
    const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    app.touchBegan(middle);
    const auto claimants = app.touchClaimants();
    app.touchEnded(middle);
    return std::find(claimants.begin(), claimants.end(), *it) != claimants.end();
  }
  return false;
}

// Taps OK on every pop-up, topmost first.
void closePopups(MyApp& app) {
  for (int i = 0; i < 20 && tap(app, "Button_queding"); ++i) app.tick(0.3f);
}

// A game on the main screen with a run started and a few weeks traded; null (and the benchmark
// skipped) when any step of the way fails.
struct MainScreen {
  bench::TempFolder folder;
  std::unique_ptr<MyApp> app;

  explicit MainScreen(benchmark::State& state) {
    if (!folder.created()) {
      state.SkipWithError("cannot create a temporary data folder");
      return;
    }
    platform::Log::setSink([](const std::string&) {});
    platform::SaveFacility::setDataFolder(folder.path().string());
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // no GPU: every frame goes through the software renderer
    platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
    app = std::make_unique<MyApp>(MyApp::gameConfig(false, 720, 960));
    app->start();
    app->launch();
    TeachShown::set(true);  // a later launch: the first-visit tutorial is not in the way
    app->enterScene("MainScene");
    app->tick(0.5f);
    if (!tap(*app, "Button_kaishi_youxi") || !tap(*app, "Button_kaishi_youxi")) {
      state.SkipWithError("the run could not be started");
      app.reset();
      return;
    }
    for (int week = 0; week < 3; ++week) pressMarket();
    tap(*app, "Label_huowu_1_name");
    tap(*app, "Button_mairu");
    closePopups(*app);
    if (!app->drawFrame(true)) {
      state.SkipWithError("no frame was drawn");
      app.reset();
    }
  }
  // One week, its pop-ups read; the player stays healthy so the run goes on.
  void pressMarket() {
    PlayerInfo_Jiankang_data::add(100);
    PlayerInfo::update_jiangkan_xinyu();
    tap(*app, "Button_shichang");
    closePopups(*app);
  }
  Stage& stage() { return static_cast<Stage&>(*app->runningScene()); }
};

// Times `measured` per iteration; `between` runs untimed after each one.
void timeEach(benchmark::State& state, const std::function<void()>& measured, const std::function<void()>& between) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = Clock::now();
    measured();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (between) {
      state.PauseTiming();
      between();
      state.ResumeTiming();
    }
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

// Times frames as the loop draws them: `change` (if any) runs first in each, then a 60th of a
// second passes and the frame is drawn.
void timeFrames(benchmark::State& state, MyApp& app, const std::function<void(int frame)>& change) {
  int frame = 0;
  timeEach(state, [&] {
    if (change) change(++frame);
    app.tick(kFrame);
    benchmark::DoNotOptimize(app.drawFrame(true));
  }, nullptr);
}

// The buy dialog with three news pop-ups stacked over it: health and reputation news over the
// market's own. False (and the benchmark skipped) when the dialog does not open.
bool openBusiest(benchmark::State& state, MainScreen& screen) {
  if (!tap(*screen.app, "Label_huowu_2_name")) {
    state.SkipWithError("the buy dialog could not be opened");
    return false;
  }
  NewsDialog::show(screen.stage(), "市场动态", "翡翠宝石3", "");
  NewsDialog::show(screen.stage(), "心情低落，心情-1", "Jiankang_change1", "");
  NewsDialog::show(screen.stage(), "大妈议论，名声-1", "Mingsheng_change1", "");
  screen.app->tick(0.5f);  // the pop-ups have grown in
  return true;
}

void BM_MainScreenFrame(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app) return;
  timeFrames(state, *screen.app, nullptr);
}

void BM_BusiestFrame(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app || !openBusiest(state, screen)) return;
  timeFrames(state, *screen.app, nullptr);
}

void BM_MainScreenFrameAfterAChange(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app) return;
  auto label = screen.app->runningScene()->find<platform::Label>("Label_xianjin");
  if (!label) {
    state.SkipWithError("no cash label");
    return;
  }
  const std::string shown = label->text();
  timeFrames(state, *screen.app, [&](int frame) { label->setString(frame % 2 ? shown + " " : shown); });
}

void BM_BusiestFrameTopChanging(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app || !openBusiest(state, screen)) return;
  const auto top = screen.app->runningScene()->children().back();
  timeFrames(state, *screen.app, [&](int frame) { top->setScale(frame % 2 ? 0.98f : 1.0f); });
}

void BM_WeekTickToDrawnFrame(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app) return;
  auto& app = *screen.app;
  timeEach(state, [&] {
    tap(app, "Button_shichang");
    benchmark::DoNotOptimize(app.drawFrame(true));
  }, [&] {
    PlayerInfo_Jiankang_data::add(100);
    PlayerInfo::update_jiangkan_xinyu();
    closePopups(app);
    // After the year's last week: the run ends (as its end dialog leaves the bar) and the next
    // one starts from the start button.
    if (!shownOnScreen(*app.runningScene()->findByName("Button_shichang"))) {
      screen.stage().showBottom_kaishi();
      tap(app, "Button_kaishi_youxi");
      tap(app, "Button_kaishi_youxi");
    }
  });
}

void BM_OpenBuyDialog(benchmark::State& state) {
  MainScreen screen(state);
  if (!screen.app) return;
  auto& app = *screen.app;
  timeEach(state, [&] {
    tap(app, "Label_huowu_1_name");
    benchmark::DoNotOptimize(app.drawFrame(true));
  }, [&] { tap(app, "Button_guanbi"); });
}

BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainScreenFrameAfterAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestFrameTopChanging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeekTickToDrawnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenBuyDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
