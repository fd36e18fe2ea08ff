// What the tests of the settings, achievements, review request and more-games dialogs share: a
// headless application running a main-screen stand-in, a recording audio backend, and a save
// file of their own in a temporary folder that can be read back decrypted.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"
#include "platform/Xxtea.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/TempFolder.h"

namespace meta_test {

class MetaDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Audio::setBackend(audio);
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    GameDataRW::readAllData();
    harness = std::make_unique<test_support::AppHarness>(720, 960);
    harness->run(stage);
  }
  void TearDown() override { platform::Device::setPlatformName(""); }

  // The save file as any standard XXTEA tool reads it; null when nothing was saved.
  nlohmann::json stored() const {
    const auto bytes = folder.read("data.txt");
    if (!bytes) return nullptr;
    const auto text = platform::xxtea::decrypt(*bytes, build_settings::kSaveCipherKey);
    return text ? nlohmann::json::parse(*text) : nlohmann::json("does not decrypt");
  }
  bool shown(std::string_view name) const {
    auto node = harness->find(name);
    return node && node->isVisible() && node->isRunning();
  }
  std::string picture(std::string_view button) const {
    auto b = harness->find<platform::Button>(button);
    return b ? b->normalTexture() : "(no button)";
  }
  long effectsPlayed(std::string_view effect) const {
    const std::string call = "playEffect " + std::string(effect);
    return std::count(audio->calls().begin(), audio->calls().end(), call);
  }
  // The z-order of the top node of the stage that holds a node of that name; -1 for none.
  int layerOf(std::string_view name) const {
    for (const auto& child : stage->children())
      if (harness->find(child, name)) return child->zOrder();
    return -1;
  }

  // Taps the node of that name in the topmost dialog that has one: the main screen's own end
  // button shares its name with the end buttons of the settings and of the end confirmation.
  bool tapInTopDialog(std::string_view name) {
    const auto& children = stage->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (auto node = harness->find(*it, name)) {
        const bool reached = harness->tapAsPlayer(node);
        EXPECT_TRUE(reached) << name << " could not be tapped";
        return reached;
      }
    }
    ADD_FAILURE() << "no dialog has " << name;
    return false;
  }

  test_support::TempFolder folder;
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::shared_ptr<test_support::FakeMainStage> stage = std::make_shared<test_support::FakeMainStage>();
  std::unique_ptr<test_support::AppHarness> harness;
};

}  // namespace meta_test
