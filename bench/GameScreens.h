// The game as the screen benchmarks run it: a window of SDL's dummy driver (so every frame goes
// through the software renderer, display or not), silent audio, a save folder of its own, and
// the title screen and introduction pages reached as a player reaches them.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "app/MyApp/MyApp.h"
#include "platform/Audio.h"
#include "platform/SaveFacility.h"

namespace bench {

class GameScreens {
 public:
  explicit GameScreens(int windowWidth) {
    if (!folder_.created()) return;
    platform::SaveFacility::setDataFolder(folder_.path().string());
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
    app_ = std::make_unique<MyApp>(MyApp::gameConfig(false, windowWidth, 960));
    app_->start();
    app_->launch();
    app_->tick(0);
  }
  MyApp* app() const { return app_.get(); }

  // Taps the middle of the named node of the running scene; false when nothing took the tap.
  bool tap(const std::string& name) {
    auto scene = app_->runningScene();
    auto node = scene ? scene->findByName(name) : nullptr;
    if (!node) return false;
    const platform::Rect box = node->boundingBoxInWorld();
    const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    app_->touchBegan(middle);
    const bool taken = !app_->touchClaimants().empty();
    app_->touchEnded(middle);
    return taken;
  }

  // From the title screen to introduction page `page` (1-4); 0 stays on the title screen. Every
  // page is shown for half a second before its Button_jixu.
  bool reachPage(int page) {
    if (page == 0) return true;
    app_->enterScene("LoginScene");
    app_->tick(0);
    for (int next = 2; next <= page; ++next) {
      app_->tick(0.5f);
      if (!tap("Button_jixu")) return false;
    }
    return true;
  }

 private:
  TempFolder folder_;
  std::unique_ptr<MyApp> app_;
};

}  // namespace bench
