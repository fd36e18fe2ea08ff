// Peak memory from the title screen through the whole introduction, as a player goes: two
// seconds on the title screen, its start button (the cross-fade), two seconds on each page and
// its continue button, frames drawn as the game's loop draws them. Reports the process's peak
// resident memory (peak_rss_mb, VmHWM) and what is resident at the end (rss_mb). Run it alone
// (--benchmark_filter) so that nothing else has raised the peak before it.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "GameScreens.h"

namespace {

// A "VmXxx:   1234 kB" line of /proc/self/status, in MB (0 where there is none).
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  return 0;
}

void playFor(MyApp& app, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    app.tick(1.0f / 60);
    app.drawFrame();
  }
}

void BM_PeakMemoryThroughTheIntroduction(benchmark::State& state) {
  for (auto _ : state) {
    bench::GameScreens game(720);
    MyApp* app = game.app();
    if (!app) {
      state.SkipWithError("cannot create a temporary data folder");
      return;
    }
    app->drawFrame(true);
    playFor(*app, 2);
    if (!game.tap("Button_kaishi")) {
      state.SkipWithError("the start button could not be tapped");
      return;
    }
    for (int page = 1; page <= 4; ++page) {
      playFor(*app, 2);
      if (!game.tap("Button_jixu")) {
        state.SkipWithError("a Button_jixu could not be tapped");
        return;
      }
    }
    playFor(*app, 1);
    state.counters["peak_rss_mb"] = statusMegabytes("VmHWM");
    state.counters["rss_mb"] = statusMegabytes("VmRSS");
  }
}

BENCHMARK(BM_PeakMemoryThroughTheIntroduction)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
