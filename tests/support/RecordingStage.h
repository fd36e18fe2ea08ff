// Stages for tests.
//
// RecordingStage records every stage-interface call, in order, by operation name.
// FakeMainStage is a stand-in for the main screen: it owns the nine bottom-bar and work buttons
// (named as in the main layout) and runs the real BottomBar behind the five operations, while
// still recording each call.
#pragma once
#include <string>
#include <vector>

#include "app/scenes/MainSceneSub/BottomBar.h"
#include "app/scenes/Stage.h"
#include "platform/Button.h"

namespace test_support {

class RecordingStage : public Stage {
 public:
  void showBottom_kaishi() override { calls.push_back("showBottom_kaishi"); }
  void showBottom_shichang() override { calls.push_back("showBottom_shichang"); }
  void showBottom_jieshu() override { calls.push_back("showBottom_jieshu"); }
  void setWorkButtonsEnable() override { calls.push_back("setWorkButtonsEnable"); }
  void setWorkButtonsDisable() override { calls.push_back("setWorkButtonsDisable"); }

  std::vector<std::string> calls;
};

class FakeMainStage : public RecordingStage {
 public:
  // Builds the nine buttons (visible, enabled) and binds the bar to them. Create it with
  // std::make_shared: it is a node like any scene.
  FakeMainStage();

  void showBottom_kaishi() override;
  void showBottom_shichang() override;
  void showBottom_jieshu() override;
  void setWorkButtonsEnable() override;
  void setWorkButtonsDisable() override;

  platform::Button::Ptr button(std::string_view name) const;
  // The names of the visible buttons among start, market and end.
  std::vector<std::string> visibleBarButtons() const;
  // Whether each of the six work buttons is enabled, in the bar's order.
  std::vector<bool> workButtonsEnabled() const;

  BottomBar bar;
};

}  // namespace test_support
