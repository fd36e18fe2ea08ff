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
#include "platform/EditBox.h"
#include "platform/Random.h"
#include "platform/SaveFacility.h"
#include "platform/TapCheck.h"

namespace fs = std::filesystem;

namespace {

// Printed to stdout for --help and to stderr after a bad command line. The step list mirrors the
// verbs runStep compares against, so a step added there needs its line here.
constexpr std::string_view kUsage =
    "Usage: screenshot [options] SCENE OUT.png\n"
    "       screenshot [options] --script FILE\n"
    "\n"
    "Renders the game offscreen (no window) and writes PNG files.\n"
    "SCENE is TitleScene, LoginScene or MainScene; it plays for one second before the shot.\n"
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
    "  tap NAME            tap the middle of the node NAME as a player would: refused when it is\n"
    "                      hidden, disabled, off the screen or under a layer taking the touch\n"
    "                      (of several nodes of that name, the topmost one that can be tapped)\n"
    "  type TEXT           type TEXT into the entry box being edited (tap it first)\n"
    "  advance SECONDS     move the clock on (animations, cross-fades, delayed calls)\n"
    "  size WxH            resize the window to W x H pixels\n"
    "  seed N              seed the random generator, so that the draws (prices, news) repeat\n"
    "  shot FILE.png       write the screen to FILE.png\n";

// Its message is shown to the user. Thrown while arguments are parsed, it ends the program with
// code 2 and the usage text; thrown during the run, with code 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A temporary folder that goes away with its contents when the runner ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lifetrader-shot-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the path is taken from pattern only
    // after the call.
    if (!mkdtemp(pattern.data())) throw Failure("cannot create a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    // This overload reports a failed removal in ec instead of throwing, which in a destructor
    // would end the program.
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
    // The last step takes the remainder, so the ticks add up to the time asked for: 0.04 seconds
    // runs as two ticks of 1/60 and one of about 0.0067. Zero seconds makes no tick at all.
    const float dt = seconds < kStep ? seconds : kStep;
    app.tick(dt);
    seconds -= dt;
  }
}

// Refuses what a player could not tap: a hidden or disabled node, one off the visible screen,
// or one under a layer that swallows the touch. A dialog may reuse a name of the screen under it
// (the start dialog's start button): the topmost visible one is the one a player sees.
void tap(MyApp& app, const std::string& name) {
  if (app.inTransition()) throw Failure("the scene is still fading in; advance the clock first");
  auto scene = app.runningScene();
  auto node = platform::findForTap(scene, name);
  if (!node) throw Failure("no node named '" + name + "' in the running scene");
  const auto target = platform::tapTarget(node);
  if (!target.refusal.empty()) throw Failure("cannot tap '" + name + "': " + target.refusal);
  app.touchBegan(target.point);
  // The claimants are read while the touch is down, and the touch is ended before they are judged,
  // so a tap that fails does not leave one pressed.
  const auto claimants = app.touchClaimants();
  app.touchEnded(target.point);
  if (!platform::touchReached(claimants, *node))
    throw Failure("the tap on '" + name + "' went to " + platform::describeNodes(claimants) + " lying above it");
}

// Runs one step or throws Failure. Both the script and the plain SCENE OUT.png form come through
// here, so they share checks and messages.
void runStep(MyApp& app, const std::string& verb, const std::string& arg) {
  if (verb == "scene") {
    // The name is judged by its effect: if the same scene object is still running, nothing was
    // entered. Holding the old scene here keeps it alive, so a new one cannot turn up at its
    // address.
    const auto before = app.runningScene();
    app.enterScene(arg);
    if (app.runningScene() == before) throw Failure("no scene named '" + arg + "'");
    app.tick(0);
  } else if (verb == "tap") {
    tap(app, arg);
  } else if (verb == "type") {
    if (!platform::EditBox::focused()) throw Failure("no entry box is being edited; tap one first");
    app.textInput(arg);
  } else if (verb == "advance") {
    char* end = nullptr;
    const float seconds = std::strtof(arg.c_str(), &end);
    // strtof stops at the first character it cannot use, so "2s" leaves end on the "s" and is
    // refused. Writing !(seconds >= 0) also refuses "nan", which compares false with every number.
    // The limit of 3600 rules out infinity and keeps a step to about 216000 ticks.
    if (arg.empty() || *end != '\0' || !(seconds >= 0) || seconds > 3600)
      throw Failure("'" + arg + "' is not a number of seconds");
    advance(app, seconds);
  } else if (verb == "size") {
    int w = 0, h = 0;
    if (!parseWindowSize(arg, w, h)) throw Failure("'" + arg + "' is not a size of the form WxH");
    app.resize(w, h);
  } else if (verb == "seed") {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(arg.c_str(), &end, 10);
    if (arg.empty() || *end != '\0') throw Failure("'" + arg + "' is not a whole number");
    platform::Random::seed(seed);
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
  // Blank and comment lines count too, since continue still runs the increment, so the number in a
  // message matches the line in an editor.
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string verb, arg;
    words >> verb;
    if (verb.empty() || verb[0] == '#') continue;
    // The argument is the rest of the line, so names and typed text may hold spaces. The loop
    // below trims the end, including the carriage return of Windows line endings: "tap  Big Button
    // " gives the verb "tap" and the argument "Big Button".
    std::getline(words >> std::ws, arg);
    while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\r' || arg.back() == '\t')) arg.pop_back();
    if (arg.empty()) throw Failure(file + ":" + std::to_string(number) + ": step '" + verb + "' needs an argument");
    try {
      runStep(app, verb, arg);
    } catch (const Failure& e) {
      // Only a Failure gets the position added; other exceptions reach main as they are.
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
      // Moves i on to the option's value, so the loop does not read that word again as an argument
      // of its own.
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
    // With a script no plain words may remain; without one there must be exactly two. The test
    // waits until all arguments are read, so options may stand before, between or after them.
    if (o.script ? !o.positional.empty() : o.positional.size() != 2)
      throw Failure(o.script ? "a script takes no scene" : "give a scene and an output file, or --script FILE");
  } catch (const Failure& e) {
    std::cerr << "screenshot: " << e.what() << "\n\n" << kUsage;
    return 2;
  }

  try {
    // Declared ahead of app, so it is destroyed after it and the folder outlives the app.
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
      // Does the same as a script with the three steps scene, advance 1 and shot.
      runStep(app, "scene", o.positional[0]);
      advance(app, 1);
      runStep(app, "shot", o.positional[1]);
    }
    return 0;
  } catch (const std::exception& e) {
    // Catching the exception here also means the stack is unwound, so the temporary folder is
    // removed after a failed run too.
    std::cerr << "screenshot: " << e.what() << "\n";
    return 1;
  }
}
