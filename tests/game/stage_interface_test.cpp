// The main screen's bottom bar and work buttons, driven through the stage interface on a fake
// main screen that runs the real BottomBar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingStage.h"

namespace {

using test_support::FakeMainStage;

// Checks the bottom bar and the six work buttons through the stage interface. They are separate
// states with one link: showing the start button also disables the work buttons, while showing the
// market or end button leaves them as they were. Most tests use a fake main stage; the last two
// test the bar on an incomplete layout and the stage that records calls.
const std::vector<bool> kAllEnabled(6, true);
const std::vector<bool> kAllDisabled(6, false);

class StageInterfaceTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeMainStage> stage = std::make_shared<FakeMainStage>();
};

TEST_F(StageInterfaceTest, KaishiShowsOnlyTheStartButtonAndAlwaysDisablesWork) {
  // Whatever came before, including a run in its market or end state with work enabled.
  const std::vector<std::function<void(Stage&)>> before = {
      [](Stage&) {},
      [](Stage& s) { s.setWorkButtonsEnable(); },
      [](Stage& s) { s.showBottom_shichang(); s.setWorkButtonsEnable(); },
      [](Stage& s) { s.showBottom_shichang(); s.setWorkButtonsEnable(); s.showBottom_jieshu(); },
  };
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    before[i](*stage);
    stage->showBottom_kaishi();
    EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
    EXPECT_EQ(stage->workButtonsEnabled(), kAllDisabled);
  }
}

TEST_F(StageInterfaceTest, ShichangLeavesDisabledWorkButtonsDisabled) {
  stage->showBottom_kaishi();
  stage->showBottom_shichang();
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_shichang"});
  // Showing the market button is not enough to allow work; enabling is a separate call, made next.
  EXPECT_EQ(stage->workButtonsEnabled(), kAllDisabled);
  // The start dialog's own call enables them.
  stage->setWorkButtonsEnable();
  EXPECT_EQ(stage->workButtonsEnabled(), kAllEnabled);
}

TEST_F(StageInterfaceTest, JieshuDuringARunKeepsWorkButtonsEnabled) {
  stage->showBottom_kaishi();
  stage->showBottom_shichang();
  stage->setWorkButtonsEnable();
  stage->showBottom_jieshu();
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_jieshu_youxi"});
  // The end button replaces the market button in the bar, but work can go on.
  EXPECT_EQ(stage->workButtonsEnabled(), kAllEnabled);
}

TEST_F(StageInterfaceTest, ExactlyOneBarButtonThroughAWholeRunAndRepeatsChangeNothing) {
  using Op = void (Stage::*)();
  // Each button is requested twice in a row before the next one, which shows that a repeated call
  // has no further effect.
  const std::vector<std::pair<Op, std::string>> run = {
      {&Stage::showBottom_kaishi, "Button_kaishi_youxi"},  {&Stage::showBottom_kaishi, "Button_kaishi_youxi"},
      {&Stage::showBottom_shichang, "Button_shichang"},    {&Stage::showBottom_shichang, "Button_shichang"},
      {&Stage::showBottom_jieshu, "Button_jieshu_youxi"},  {&Stage::showBottom_jieshu, "Button_jieshu_youxi"},
      {&Stage::showBottom_kaishi, "Button_kaishi_youxi"},
  };
  for (const auto& [op, expected] : run) {
    // The state is taken anew before each call, so a change is pinned on the call that made it.
    const auto enabledBefore = stage->workButtonsEnabled();
    (stage.get()->*op)();
    EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{expected});
    if (op != &Stage::showBottom_kaishi) {
      EXPECT_EQ(stage->workButtonsEnabled(), enabledBefore);
    }
  }
}

TEST_F(StageInterfaceTest, WorkButtonSwitchesLeaveTheBarAlone) {
  stage->showBottom_jieshu();
  stage->setWorkButtonsDisable();
  // The second call must change nothing: these are plain switches, not a counter that needs
  // matching calls.
  stage->setWorkButtonsDisable();
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_jieshu_youxi"});
  EXPECT_EQ(stage->workButtonsEnabled(), kAllDisabled);
  stage->setWorkButtonsEnable();
  stage->setWorkButtonsEnable();
  EXPECT_EQ(stage->workButtonsEnabled(), kAllEnabled);
}

TEST(BottomBarTest, AMissingButtonIsSkippedNotFatal) {
  auto layout = platform::Node::create();
  auto start = platform::Button::create();
  start->setName("Button_kaishi_youxi");
  // The layout holds just the start button; the market, end and work buttons cannot be found when
  // the bar is bound.
  layout->addChild(start);
  BottomBar bar;
  bar.bind(layout);
  // The end button is missing, yet the start button must still be hidden.
  bar.showBottom_jieshu();
  EXPECT_FALSE(start->isVisible());
  bar.showBottom_kaishi();
  EXPECT_TRUE(start->isVisible());
  // There are no work buttons to enable, so this call just has to return.
  bar.setWorkButtonsEnable();
}

TEST(RecordingStageTest, RecordsEveryCallInOrder) {
  test_support::RecordingStage stage;
  // Calling through the base reference shows that the overrides are reached by virtual dispatch,
  // as when game code holds a Stage.
  Stage& s = stage;
  s.showBottom_shichang();
  s.setWorkButtonsEnable();
  s.showBottom_jieshu();
  s.showBottom_kaishi();
  s.setWorkButtonsDisable();
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(stage.calls, (std::vector<std::string>{"showBottom_shichang", "setWorkButtonsEnable", "showBottom_jieshu",
                                                   "showBottom_kaishi", "setWorkButtonsDisable"}));
}

}  // namespace
