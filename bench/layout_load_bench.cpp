// One load of the title screen's layout: the file is parsed once and cached, so this measures
// building its nodes.
#include <benchmark/benchmark.h>

#include "platform/FileUtils.h"
#include "platform/Layout.h"

namespace {

constexpr const char* kTitleLayout = "image/UI_json/TitleScene/TitleScene.json";

void BM_TitleLayoutLoad(benchmark::State& state) {
  platform::FileUtils::addSearchPath(LT_BENCH_RES_DIR);
  if (!platform::FileUtils::fullPath(kTitleLayout)) {
    state.SkipWithError("the title layout is missing");
    return;
  }
  platform::Layout::load(kTitleLayout);  // parse and cache
  for (auto _ : state) benchmark::DoNotOptimize(platform::Layout::load(kTitleLayout));
}
BENCHMARK(BM_TitleLayoutLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
