/*
 * Brings the game up in stages. Construction loads the saved state and then starts the SDK agent;
 * running opens the window, prepares sound, enters the title scene and hands control to the event
 * loop. Models are thus filled from the save before any scene is created by the launch. Scenes are
 * registered as factories under a name, and entering one refers to that name.
 */
#include "app/MyApp/MyApp.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/ShareManager/ShareManager.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/TitleScene.h"
#include "build_settings.h"
#include "config/config.h"
#include "platform/Audio.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/SaveFacility.h"

namespace fs = std::filesystem;

platform::AppConfig MyApp::gameConfig(bool headless, int windowWidth, int windowHeight) {
  platform::AppConfig c;
  c.title = "都市逆袭记";
  c.designWidth = config::CONFIG_SCREEN_WIDTH;
  c.designHeight = config::CONFIG_SCREEN_HEIGHT;
  c.windowWidth = windowWidth;
  c.windowHeight = windowHeight;
  c.headless = headless;
  c.showFps = config::DEBUG_FPS;
  c.debugLevel = config::DEBUG;
  return c;
}

MyApp::MyApp(platform::AppConfig config) : platform::Application(std::move(config)) {
  initGameState();
  initSdkAgent();
}

void MyApp::initGameState() {
  // The save facility needs its callback, file name and key before GameDataRW can load;
  // readAllData then works on what loadGameData brought in.
  platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
  GameDataRW::loadGameData();
  GameDataRW::readAllData();
}

void MyApp::initSdkAgent() { ShareManager::initSdkAgent(); }

int MyApp::run() {
  start();
  // The sound device opens once the title screen is showing; until then the title's music is
  // remembered and started when it is open.
  platform::Audio::standIn();
  afterFirstFrame([] { platform::Audio::openMixerBackendInBackground(); });
  // The title scene is entered before the loop starts, so the first frame already has a scene to
  // show.
  launch();
  return runLoop();
}

void MyApp::launch() {
  platform::Random::seedFromClock();
  // Comes before the icon, the sounds and the scenes, which are asked for by relative name.
  platform::FileUtils::addSearchPath(resourceFolder());
  setWindowIcon("icon.png");

  platform::Audio::preloadMusic(std::string(config::MUSIC.loginMusic));
  for (auto effect : {config::SOUND.click, config::SOUND.click_soft, config::SOUND.dalei,
                      config::SOUND.shengli, config::SOUND.shibai}) {
    platform::Audio::preloadEffect(std::string(effect));
  }

  // Registration has to precede enterScene, which finds the title scene by its name.
  registerScenes(*this);
  enterScene("TitleScene");
}

void MyApp::registerScenes(platform::Application& app) {
  app.registerScene("TitleScene", [](const nlohmann::json&) { return TitleScene::create(); });
  app.registerScene("LoginScene", [](const nlohmann::json&) { return LoginScene::create(); });
  app.registerScene("MainScene", [](const nlohmann::json&) { return MainScene::create(); });
}

// Tries the candidates in order and returns the first that is a directory, with a trailing slash.
// The error_code overloads turn a failed lookup into a skipped candidate instead of an exception,
// for example where /proc does not exist.
std::string MyApp::resourceFolder() {
  std::error_code ec;
  std::vector<fs::path> candidates;
  if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) candidates.push_back(exe.parent_path() / "res");
  if (fs::path cwd = fs::current_path(ec); !ec) candidates.push_back(cwd / "res");
  for (const auto& folder : candidates) {
    if (fs::is_directory(folder, ec)) return folder.string() + "/";
  }
  // Last resort, returned as configured at build time, without a check that the folder exists.
  return LT_SOURCE_RES_DIR;
}
