// Renders screens of the game offscreen and writes them as PNG files.
//
//   screenshot [options] SCENE OUT.png     enter SCENE, let it play for a second, write OUT.png
//   screenshot [options] --script FILE     run the steps of FILE (see kUsage)
//
// It writes only the files its steps name. The save file is read from --data-dir when given,
// otherwise from an empty temporary folder that is removed at the end, so nothing else is touched.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/MyApp/WindowSize.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/scenes/Stage.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUsage =
    "Usage: screenshot [options] SCENE OUT.png\n"
    "       screenshot [options] --script FILE\n"
    "\n"
    "Renders the game offscreen (no window) and writes PNG files.\n"
    "SCENE is TitleScene or LoginScene; it plays for one second before the shot.\n"
    "\n"
    "Options:\n"
    "  --help              show this help and exit\n"
    "  --size WxH          window size in pixels (default 720x960)\n"
    "  --platform NAME     report the platform NAME: linux, ios or android\n"
    "  --data-dir DIR      read the save file from DIR (default: an empty temporary folder)\n"
    "\n"
    "Script steps, one per line (blank lines and lines starting with # are skipped):\n"
    "  news ID             show a news pop-up with the picture ID on the running scene\n"
    "  scene NAME          enter the scene NAME at once (the title screen is running at start)\n"
    "  tap NAME            tap the middle of the visible node NAME of the running scene\n"
    "  advance SECONDS     move the clock on (animations, cross-fades, delayed calls)\n"
    "  size WxH            resize the window to W x H pixels\n"
    "  shot FILE.png       write the screen to FILE.png\n";

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A temporary folder that goes away with its contents when the runner ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lifetrader-shot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot create a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Clock steps small enough for animations and cross-fades to pass through their frames.
void advance(MyApp& app, float seconds) {
  constexpr float kStep = 1.0f / 60;
  while (seconds > 0) {
    const float dt = seconds < kStep ? seconds : kStep;
    app.tick(dt);
    seconds -= dt;
  }
}

bool isWithin(const platform::Node& node, const platform::Node* ancestor) {
  for (const platform::Node* n = &node; n; n = n->parent().get())
    if (n == ancestor) return true;
  return false;
}

void tap(MyApp& app, const std::string& name) {
  if (app.inTransition()) throw Failure("the scene is still fading in; advance the clock first");
  auto scene = app.runningScene();
  auto node = scene ? scene->findByName(name) : nullptr;
  if (!node) throw Failure("no node named '" + name + "' in the running scene");
  for (const platform::Node* n = node.get(); n; n = n->parent().get())
    if (!n->isVisible()) throw Failure("the node '" + name + "' is hidden");
  const platform::Rect box = node->boundingBoxInWorld();
  const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
  app.touchBegan(middle);
  bool reached = false;
  for (const auto& claimant : app.touchClaimants()) reached = reached || isWithin(*claimant, node.get());
  app.touchEnded(middle);
  if (!reached) throw Failure("the tap on '" + name + "' went to something lying above it");
}

void runStep(MyApp& app, const std::string& verb, const std::string& arg) {
  if (verb == "scene") {
    const auto before = app.runningScene();
    app.enterScene(arg);
    if (app.runningScene() == before) throw Failure("no scene named '" + arg + "'");
    app.tick(0);
  } else if (verb == "tap") {
    tap(app, arg);
  } else if (verb == "advance") {
    char* end = nullptr;
    const float seconds = std::strtof(arg.c_str(), &end);
    if (arg.empty() || *end != '\0' || !(seconds >= 0) || seconds > 3600)
      throw Failure("'" + arg + "' is not a number of seconds");
    advance(app, seconds);
  } else if (verb == "size") {
    int w = 0, h = 0;
    if (!parseWindowSize(arg, w, h)) throw Failure("'" + arg + "' is not a size of the form WxH");
    app.resize(w, h);
  } else if (verb == "shot") {
    if (!app.saveScreenshot(arg)) throw Failure("cannot write " + arg);
    std::cout << "wrote " << arg << "\n";
  } else if (verb == "news") {
    auto stage = std::dynamic_pointer_cast<Stage>(app.runningScene());
    if (!stage) throw Failure("the running scene cannot show a news pop-up");
    GameState::setState(GameState::PLAY);  // news shows only during a run
    NewsDialog::show(*stage, "新闻", arg);
    app.tick(0);
  } else {
    throw Failure("unknown step '" + verb + "'");
  }
}

void runScript(MyApp& app, const std::string& file) {
  std::ifstream in(file);
  if (!in) throw Failure("cannot read the script " + file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string verb, arg;
    words >> verb;
    if (verb.empty() || verb[0] == '#') continue;
    std::getline(words >> std::ws, arg);
    while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\r' || arg.back() == '\t')) arg.pop_back();
    if (arg.empty()) throw Failure(file + ":" + std::to_string(number) + ": step '" + verb + "' needs an argument");
    try {
      runStep(app, verb, arg);
    } catch (const Failure& e) {
      throw Failure(file + ":" + std::to_string(number) + ": " + e.what());
    }
  }
}

struct Options {
  int width = 720, height = 960;
  std::optional<std::string> platformName, dataDir, script;
  std::vector<std::string> positional;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw Failure("option " + arg + " needs a value");
        return argv[++i];
      };
      if (arg == "--help") {
        std::cout << kUsage;
        return 0;
      } else if (arg == "--size") {
        const std::string size = value();
        if (!parseWindowSize(size, o.width, o.height)) throw Failure("'" + size + "' is not a size of the form WxH");
      } else if (arg == "--platform") {
        o.platformName = value();
      } else if (arg == "--data-dir") {
        o.dataDir = value();
      } else if (arg == "--script") {
        o.script = value();
      } else if (arg.starts_with("--")) {
        throw Failure("unknown option '" + arg + "'");
      } else {
        o.positional.push_back(arg);
      }
    }
    if (o.script ? !o.positional.empty() : o.positional.size() != 2)
      throw Failure(o.script ? "a script takes no scene" : "give a scene and an output file, or --script FILE");
  } catch (const Failure& e) {
    std::cerr << "screenshot: " << e.what() << "\n\n" << kUsage;
    return 2;
  }

  try {
    std::optional<TempFolder> temp;
    if (!o.dataDir) temp.emplace();
    platform::SaveFacility::setDataFolder(o.dataDir ? *o.dataDir : temp->path().string());
    if (o.platformName) platform::Device::setPlatformName(*o.platformName);
    platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());

    MyApp app(MyApp::gameConfig(true, o.width, o.height));
    app.start();
    app.launch();
    app.tick(0);
    if (o.script) {
      runScript(app, *o.script);
    } else {
      runStep(app, "scene", o.positional[0]);
      advance(app, 1);
      runStep(app, "shot", o.positional[1]);
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "screenshot: " << e.what() << "\n";
    return 1;
  }
}
