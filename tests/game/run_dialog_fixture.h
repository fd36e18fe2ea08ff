// A main screen stand-in for the run dialogs: a headless application running FakeMainStage (the
// real bottom bar and work buttons), the goods made, a save folder with the real save file, a
// recording audio backend, and the start dialog's 0.1 s hold clock on the stage as the main
// scene runs it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameData/GameData.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "platform/SaveFacility.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/TempFolder.h"

namespace run_dialog_test {

class RunDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Audio::setBackend(audio);
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    h.run(stage);
    MarketBgData::createAllItems();
    stage->schedule([](float) { StartDialog::step(); }, 0.1f);
  }

  // What the save file holds under `key` right now (null when absent or no file).
  nlohmann::json saved(const char* key) const {
    auto stored = platform::SaveFacility::load();
    if (!stored || !stored->contains(key)) return nullptr;
    return (*stored)[key];
  }
  std::string text(std::string_view name) const {
    auto label = h.find<platform::Label>(name);
    return label ? label->text() : "(no label " + std::string(name) + ")";
  }
  // The topmost layout on the stage that holds a node named `marker`, or nullptr.
  platform::Node::Ptr dialog(std::string_view marker) const {
    platform::Node::Ptr found;
    for (const auto& child : stage->children())
      if (child->findByName(marker)) found = child;
    return found;
  }
  // A tap on the button `name` of that layout: the main screen has buttons of the same names
  // (start, end) under the dialogs, so a tap by name alone could aim at the wrong one.
  bool tapIn(const platform::Node::Ptr& root, std::string_view name) {
    auto node = root ? root->findByName(name) : nullptr;
    if (!node) {
      ADD_FAILURE() << "no \"" << name << "\" in that layout";
      return false;
    }
    for (auto n = node; n; n = n->parent()) {
      if (!n->isVisible()) {
        ADD_FAILURE() << "\"" << name << "\" is hidden";
        return false;
      }
    }
    const auto box = node->boundingBoxInWorld();
    const platform::Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
    h.app().touchBegan(centre);
    const auto owners = h.app().touchClaimants();
    const bool reached = std::find(owners.begin(), owners.end(), node) != owners.end();
    h.app().touchEnded(centre);
    if (!reached) ADD_FAILURE() << "the tap on \"" << name << "\" went to something else";
    return reached;
  }
  bool tapIn(std::string_view marker, std::string_view name) { return tapIn(dialog(marker), name); }

  int countOf(const std::string& call) const {
    const auto& calls = audio->calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  int clicks() const { return countOf("playEffect sound/click.mp3"); }

  test_support::TempFolder folder;  // the save folder; made before the facility is set up
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  test_support::AppHarness h;
  std::shared_ptr<test_support::FakeMainStage> stage = std::make_shared<test_support::FakeMainStage>();
};

}  // namespace run_dialog_test
