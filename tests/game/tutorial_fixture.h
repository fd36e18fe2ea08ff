// The real main screen on a first launch ever (an empty save folder): the tutorial starts over it.
// Helpers tap what a player sees: the topmost layout holding a node, news closed as a player
// closes them, and the tutorial page on screen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/TeachShown/TeachShown.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/SaveFacility.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

namespace tutorial_test {

class FirstLaunch {
 public:
  explicit FirstLaunch(int width = 720) : h(width) {
    platform::Audio::setBackend(audio);
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    platform::Random::seed(20240601);
    scene = MainScene::create();
    h.run(scene);
  }

  // The tutorial pages on the scene, by module name, bottom first.
  std::vector<std::string> pages() const {
    std::vector<std::string> out;
    for (const auto& child : scene->children())
      if (child->name().rfind("TeachScene_", 0) == 0) out.push_back(child->name());
    return out;
  }
  // The one page shown, "" for none, "several" when more than one is.
  std::string page() const {
    const auto all = pages();
    return all.empty() ? "" : all.size() == 1 ? all.front() : "several";
  }
  // The topmost layout on the scene that holds a visible node named `name`.
  platform::Node::Ptr layoutWith(std::string_view name) const {
    platform::Node::Ptr found;
    for (const auto& child : scene->children())
      if (auto node = child->findByName(name); node && isShown(node)) found = child;
    return found;
  }
  // A tap on the node `name` of the topmost layout that holds it; false (no failure) when the
  // touch went to something else, or there is no such node.
  bool tapTop(std::string_view name) {
    auto root = layoutWith(name);
    if (!root) return false;
    auto node = root->findByName(name);
    const auto box = node->boundingBoxInWorld();
    const platform::Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
    h.app().touchBegan(centre);
    const auto owners = h.app().touchClaimants();
    const bool reached = std::find(owners.begin(), owners.end(), node) != owners.end();
    h.app().touchEnded(centre);
    return reached;
  }
  // Closes every news pop-up and message box, as a player reads and dismisses them.
  void closeMessages() {
    for (int i = 0; i < 20 && tapTop("Button_queding"); ++i) {
    }
  }
  bool dialogOpen(std::string_view button) const { return layoutWith(button) != nullptr; }
  int clicks() const {
    const auto& calls = audio->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "playEffect sound/click.mp3"));
  }

  test_support::TempFolder folder;  // the save folder; made before the facility is set up
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  test_support::AppHarness h;
  MainScene::Ptr scene;

 private:
  static bool isShown(const platform::Node::Ptr& node) {
    for (auto n = node; n; n = n->parent())
      if (!n->isVisible()) return false;
    return true;
  }
};

}  // namespace tutorial_test
