// The game's entry: reads the command line, creates the application object and runs it.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/MyApp/MyApp.h"
#include "app/MyApp/WindowSize.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: lifetrader [options]\n"
    "\n"
    "Options:\n"
    "  --help              show this help and exit\n"
    "  --data-dir DIR      keep the save file in DIR (overrides LIFETRADER_DATA_DIR)\n"
    "  --platform NAME     report the platform NAME: linux, ios or android\n"
    "                      (overrides LIFETRADER_PLATFORM)\n"
    "  --window WxH        open a window of W x H pixels, for example 540x960\n"
    "  --renderer NAME     draw with SDL's render driver NAME: software (the default),\n"
    "                      or opengl or opengles2 for a GPU (overrides SDL_RENDER_DRIVER)\n";

struct Options {
  bool help = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> platformName;
  int windowWidth = 0;
  int windowHeight = 0;
  std::optional<std::string> renderer;
  // Hidden, for the start-up benchmark: draw the first title frame, say so on stdout, exit.
  bool exitAfterFirstFrame = false;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError("option " + arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--data-dir") {
      o.dataDir = value();
      if (o.dataDir->empty()) throw UsageError("option --data-dir needs a folder");
    } else if (arg == "--platform") {
      o.platformName = value();
      if (*o.platformName != "linux" && *o.platformName != "ios" && *o.platformName != "android")
        throw UsageError("unknown platform '" + *o.platformName + "' (use linux, ios or android)");
    } else if (arg == "--window") {
      const std::string size = value();
      if (!parseWindowSize(size, o.windowWidth, o.windowHeight))
        throw UsageError("window size '" + size + "' is not of the form WxH, for example 540x960");
    } else if (arg == "--renderer") {
      o.renderer = value();
      if (o.renderer->empty()) throw UsageError("option --renderer needs a driver name");
    } else if (arg == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else {
      throw UsageError("unknown option '" + arg + "'");
    }
  }
  return o;
}

// Start-up timing: process start to the first drawn frame of the title screen. Without a
// display the frame is drawn by SDL's software renderer into a window of the dummy driver.
int drawFirstFrameAndExit(const Options& o) {
  const auto config = MyApp::gameConfig(false, o.windowWidth, o.windowHeight);
  auto app = std::make_unique<MyApp>(config);
  try {
    app->start();
  } catch (const std::runtime_error&) {
    app.reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    app = std::make_unique<MyApp>(config);
    app->start();
  }
  platform::Audio::standIn();  // as the game does: the sound device opens only after this frame
  app->launch();
  app->tick(0);
  if (!app->drawFrame(true)) return 1;
  std::cout << "first frame drawn" << std::endl;  // the benchmark's stopwatch stops here
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "lifetrader: " << e.what() << "\n\n" << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.dataDir) platform::SaveFacility::setDataFolder(*options.dataDir);
  if (options.platformName) platform::Device::setPlatformName(*options.platformName);
  if (options.renderer) setenv("SDL_RENDER_DRIVER", options.renderer->c_str(), 1);

  // The game's modules and resources are found without further set-up here: the modules are
  // compiled in, MyApp adds "res/", and a missing resource is only logged, never a pop-up.
  // The error hook is the application's own: every exception that escapes an event handler
  // is logged with its stack trace and the game goes on.
  try {
    if (options.exitAfterFirstFrame) return drawFirstFrameAndExit(options);
    MyApp app(MyApp::gameConfig(false, options.windowWidth, options.windowHeight));
    return app.run();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
