// One frame of the title screen with SDL's software renderer, redrawn in full every time.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/MyApp/MyApp.h"
#include "platform/Audio.h"
#include "platform/SaveFacility.h"

namespace fs = std::filesystem;

namespace {

void BM_TitleFrame(benchmark::State& state) {
  std::string folder = (fs::temp_directory_path() / "lifetrader-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temporary data folder");
    return;
  }
  platform::SaveFacility::setDataFolder(folder);
  // A window of SDL's dummy driver has no GPU behind it: every frame goes through the software
  // renderer, whether or not the machine has a display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
  {
    MyApp app(MyApp::gameConfig(false, 720, 960));
    app.start();
    app.launch();
    app.tick(0.5f);  // into the title animation
    if (!app.drawFrame(true)) {
      state.SkipWithError("no frame was drawn");
    } else {
      for (auto _ : state) benchmark::DoNotOptimize(app.drawFrame(true));
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
