// The tutorial's pages and step hooks on a stand-in main screen: the chain from step 1 to the
// end page, what the hooks do outside their step, the pointer, and the pages' layouts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_2.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_3.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_5.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_6.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_7.h"
#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/Label.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"

namespace {

using platform::Armature;
using platform::Node;
using test_support::FakeMainStage;

std::string pageName(int page) {
  return page == TeachPages::kEndPage ? "TeachScene_jieshu" : "TeachScene_" + std::to_string(page);
}

// The tutorial pages on the stage, by module name, bottom first.
std::vector<std::string> pagesOn(const Node& stage) {
  std::vector<std::string> out;
  for (const auto& child : stage.children())
    if (child->name().rfind("TeachScene_", 0) == 0) out.push_back(child->name());
  return out;
}

void collectArmatures(const Node& node, std::vector<Armature::Ptr>& out) {
  for (const auto& child : node.children()) {
    if (auto a = std::dynamic_pointer_cast<Armature>(child)) out.push_back(a);
    collectArmatures(*child, out);
  }
}

std::vector<Armature::Ptr> pointers(const Node& stage) {
  std::vector<Armature::Ptr> out;
  collectArmatures(stage, out);
  return out;
}

// A stand-in main screen running in a headless application, with no tutorial page shown.
struct TutorialScreen {
  explicit TutorialScreen(int width = 720) : h(width) {
    // The bar where the main screen has it: at the bottom, in the middle of the screen.
    for (auto name : {BottomBar::kStartButton, BottomBar::kMarketButton, BottomBar::kEndButton})
      stage->button(name)->setPosition(platform::Screen::cx(), 60);
    // The page flags are process-wide: a table of cases in one test starts each case afresh.
    for (int p = 1; p <= TeachPages::kEndPage; ++p) TeachPages::setShown(p, false);
    TeachState::set(false);
    h.run(stage);
    // The bottom bar of a running game, so that the pages' own bar calls can be seen.
    stage->showBottom_shichang();
    stage->setWorkButtonsEnable();
  }

  // Exactly this page is shown, by its flag and on the stage, with its pointer when it has one.
  void expectOnly(int page) {
    SCOPED_TRACE(pageName(page));
    EXPECT_EQ(pagesOn(*stage), std::vector<std::string>{pageName(page)});
    for (int p = 1; p <= TeachPages::kEndPage; ++p) EXPECT_EQ(TeachPages::isShown(p), p == page) << pageName(p);
    const bool hasPointer = page >= 2 && page <= TeachPages::kLastStep;
    EXPECT_EQ(pointers(*stage).size(), hasPointer ? 1u : 0u);
  }

  test_support::AppHarness h;
  std::shared_ptr<FakeMainStage> stage = std::make_shared<FakeMainStage>();
};

class TutorialPagesTest : public ::testing::Test, public TutorialScreen {};

// What the player does to leave each step when taught, in order.
struct Step {
  int page;
  std::function<void(TutorialScreen&)> act;
};

const std::vector<Step> kTaughtPath = {
    {1, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_butaiqingchu")); }},
    {2, [](TutorialScreen& t) { TeachScene_2::removeTeach2(*t.stage); }},
    {3, [](TutorialScreen& t) { TeachScene_3::removeTeach3(*t.stage); }},
    {4, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {5, [](TutorialScreen& t) { TeachScene_5::removeTeach5(*t.stage); }},
    {6, [](TutorialScreen& t) { TeachScene_6::removeTeach6(*t.stage); }},
    {7, [](TutorialScreen& t) { TeachScene_7::removeTeach7(*t.stage); }},
    {8, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {9, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {10, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {11, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {12, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
    {13, [](TutorialScreen& t) { ASSERT_TRUE(t.h.tap("Button_all_bg")); }},
};

TEST_F(TutorialPagesTest, ShowStartsAtStepOneInTutorialModeWithTheStartBar) {
  GameState::setGamePlay();
  TeachScene::show(*stage);
  expectOnly(1);
  EXPECT_TRUE(TeachState::get());
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
  EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, false));
  EXPECT_TRUE(GameState::isInPlay());  // a running run stays in PLAY
  EXPECT_EQ(stage->find<Node>(pageName(1))->zOrder(), GameConstant::HelpLayer1);
}

TEST_F(TutorialPagesTest, TaughtFromStepOneToTheEndPage) {
  TeachScene::show(*stage);
  for (const Step& step : kTaughtPath) {
    expectOnly(step.page);
    step.act(*this);
    ASSERT_FALSE(HasFatalFailure());
  }
  expectOnly(TeachPages::kEndPage);
  EXPECT_EQ(stage->find<Node>(pageName(TeachPages::kEndPage))->zOrder(), GameConstant::DialogLayer1);
  EXPECT_TRUE(TeachState::get());

  GameState::setGamePlay();  // the tutorial run
  stage->showBottom_shichang();
  stage->setWorkButtonsEnable();
  stage->calls.clear();
  ASSERT_TRUE(h.tap("Button_haode"));
  EXPECT_TRUE(pagesOn(*stage).empty());
  EXPECT_FALSE(TeachPages::isShown(TeachPages::kEndPage));
  EXPECT_FALSE(TeachState::get());
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
  EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, false));
}

TEST_F(TutorialPagesTest, TeachMePutsTheBarBackToItsStartState) {
  TeachScene::show(*stage);
  stage->calls.clear();
  ASSERT_TRUE(h.tap("Button_butaiqingchu"));
  EXPECT_EQ(stage->calls, std::vector<std::string>{"showBottom_kaishi"});
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
}

TEST_F(TutorialPagesTest, SkipLeadsStraightToTheEndPageWhoseOkEndsTheTutorial) {
  TeachScene::show(*stage);
  ASSERT_TRUE(h.tap("Button_dangranzhidao"));
  expectOnly(TeachPages::kEndPage);
  ASSERT_TRUE(h.tap("Button_haode"));
  EXPECT_TRUE(pagesOn(*stage).empty());
  EXPECT_FALSE(TeachState::get());
  EXPECT_EQ(GameState::getState(), GameState::PAUSE);
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
}

TEST(TutorialPages, HooksDoNothingWhileTheirStepIsNotShown) {
  const std::vector<std::function<void(Stage&)>> hooks = {
      TeachScene_2::removeTeach2, TeachScene_3::removeTeach3, TeachScene_5::removeTeach5,
      TeachScene_6::removeTeach6, TeachScene_7::removeTeach7};
  // Outside the tutorial, and in it while another page is shown (step 1, a tap page, the end).
  const std::vector<std::function<void(TutorialScreen&)>> situations = {
      [](TutorialScreen&) {},
      [](TutorialScreen& t) { TeachScene::show(*t.stage); },
      [](TutorialScreen& t) { TeachPages::show(*t.stage, 4); },
      [](TutorialScreen& t) { TeachPages::show(*t.stage, 9); },
      [](TutorialScreen& t) { TeachPages::show(*t.stage, TeachPages::kEndPage); },
  };
  for (std::size_t s = 0; s < situations.size(); ++s) {
    for (std::size_t k = 0; k < hooks.size(); ++k) {
      SCOPED_TRACE("situation " + std::to_string(s) + ", hook " + std::to_string(k));
      TutorialScreen t;
      situations[s](t);
      const auto before = pagesOn(*t.stage);
      const auto pointersBefore = pointers(*t.stage).size();
      hooks[k](*t.stage);
      EXPECT_EQ(pagesOn(*t.stage), before);
      EXPECT_EQ(pointers(*t.stage).size(), pointersBefore);
    }
  }
}

TEST_F(TutorialPagesTest, EachHookClosesOnlyItsOwnStep) {
  // Step 5 shown: the sale's hook and the start's hook leave it; the purchase's closes it.
  TeachPages::show(*stage, 5);
  TeachScene_7::removeTeach7(*stage);
  TeachScene_2::removeTeach2(*stage);
  TeachScene_6::removeTeach6(*stage);
  expectOnly(5);
  TeachScene_5::removeTeach5(*stage);
  expectOnly(6);
  // A second purchase at step 6 neither skips it nor shows it again.
  TeachScene_5::removeTeach5(*stage);
  expectOnly(6);
}

TEST(TutorialPages, ASecondShowOfAShownPageAddsNothing) {
  for (int page : {1, 2, 4, 7, TeachPages::kEndPage}) {
    SCOPED_TRACE(page);
    TutorialScreen t;
    TeachPages::show(*t.stage, page);
    TeachPages::show(*t.stage, page);
    t.expectOnly(page);
  }
}

TEST_F(TutorialPagesTest, AReplayStopsAtAWaitingStepStillShownAndTheRealActionGoesOn) {
  TeachPages::show(*stage, 5);  // left over from an earlier pass
  TeachScene::show(*stage);
  ASSERT_TRUE(h.tap("Button_butaiqingchu"));
  TeachScene_2::removeTeach2(*stage);
  TeachScene_3::removeTeach3(*stage);
  ASSERT_TRUE(h.tap("Button_all_bg"));  // step 4 -> 5, which is already on screen
  EXPECT_EQ(pagesOn(*stage), std::vector<std::string>{pageName(5)});
  EXPECT_TRUE(TeachPages::isShown(5));
  TeachScene_5::removeTeach5(*stage);
  EXPECT_EQ(pagesOn(*stage), std::vector<std::string>{pageName(6)});
}

TEST_F(TutorialPagesTest, StepThreesPointerStandsOnTheSceneAboveTheDialogs) {
  TeachPages::show(*stage, 3);
  auto all = pointers(*stage);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->parent(), stage);
  EXPECT_EQ(all[0]->zOrder(), GameConstant::DialogLayer2);
  auto marker = stage->find<Node>(pageName(3))->findByName("Image_kaishi");
  ASSERT_TRUE(marker);
  const auto at = marker->parent()->convertToWorldSpace(marker->position());
  EXPECT_FLOAT_EQ(all[0]->position().x, at.x);
  EXPECT_FLOAT_EQ(all[0]->position().y, at.y);
  TeachScene_3::removeTeach3(*stage);
  EXPECT_FALSE(all[0]->hasParent());
}

TEST(TutorialPages, OtherPointersBelongToTheirPageAboveItsPictures) {
  for (int page = 2; page <= TeachPages::kLastStep; ++page) {
    if (page == 3) continue;
    SCOPED_TRACE(page);
    TutorialScreen t;
    TeachPages::show(*t.stage, page);
    auto node = t.stage->find<Node>(pageName(page));
    auto all = pointers(*t.stage);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->parent(), node);
    EXPECT_EQ(all[0]->zOrder(), GameConstant::DialogLayer2);
  }
}

// A waiting step leaves the control it waits for usable under it: a tap on the start button
// at step 2 reaches the button.
TEST_F(TutorialPagesTest, WaitingStepsLeaveTheControlUnderThemUsable) {
  stage->showBottom_kaishi();
  int pressed = 0;
  stage->button("Button_kaishi_youxi")->onClick([&] { ++pressed; });
  TeachPages::show(*stage, 2);
  ASSERT_TRUE(h.tap("Button_kaishi_youxi"));
  EXPECT_EQ(pressed, 1);
}

// A tap on the start button lying under a tap page only turns the page; under the first and the
// end page it does nothing at all.
TEST(TutorialPages, TapPagesAndDialogPagesTakeEveryTouch) {
  struct Case {
    int page;
    int shownAfter;
  };
  for (const Case c : {Case{1, 1}, Case{4, 5}, Case{8, 9}, Case{13, TeachPages::kEndPage},
                       Case{TeachPages::kEndPage, TeachPages::kEndPage}}) {
    SCOPED_TRACE(c.page);
    TutorialScreen t;
    t.stage->showBottom_kaishi();
    int pressed = 0;
    auto start = t.stage->button("Button_kaishi_youxi");
    start->onClick([&] { ++pressed; });
    TeachPages::show(*t.stage, c.page);
    t.h.tapAt(start->convertToWorldSpace({start->size().width / 2, start->size().height / 2}));
    EXPECT_EQ(pressed, 0);
    t.expectOnly(c.shownAfter);
  }
}

// Pages at both ends of the supported widths: every text, button and marker inside the
// visible width; markers of the controls the page names sit on those controls.
class TutorialPagesWidthTest : public ::testing::TestWithParam<int>, public TutorialScreen {
 protected:
  TutorialPagesWidthTest() : TutorialScreen(GetParam()) {}
};

void expectInside(const Node& node, float width) {
  for (const auto& child : node.children()) {
    const bool fullPage = child->name() == "Panel_dim" || child->name() == "Button_all_bg";
    if (!fullPage && child->isVisible() && child->size().width > 0 && !std::dynamic_pointer_cast<Armature>(child)) {
      const auto box = child->boundingBoxInWorld();
      EXPECT_GE(box.x, 0) << child->name();
      EXPECT_LE(box.x + box.width, width) << child->name();
      EXPECT_GE(box.y, 0) << child->name();
      EXPECT_LE(box.y + box.height, 960) << child->name();
    }
    expectInside(*child, width);
  }
}

TEST_P(TutorialPagesWidthTest, EveryPageFitsTheVisibleWidth) {
  for (int page = 1; page <= TeachPages::kEndPage; ++page) {
    SCOPED_TRACE(page);
    TeachPages::show(*stage, page);
    auto node = stage->find<Node>(pageName(page));
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->children().empty());
    expectInside(*node, platform::Screen::width());
    ASSERT_TRUE(node->findByName("Label_text"));
    node->removeFromParent();
    TeachPages::setShown(page, false);
  }
}

TEST_P(TutorialPagesWidthTest, MarkersOfMainScreenControlsSitOnThem) {
  // The stand-in's start button at the right end of the bar, where a scaled bar would put it.
  auto start = stage->button("Button_kaishi_youxi");
  start->setPosition(platform::Screen::width() - 80, 50);
  stage->showBottom_kaishi();
  TeachPages::show(*stage, 2);
  auto marker = stage->find<Node>(pageName(2))->findByName("Image_kaishi_youxi");
  ASSERT_TRUE(marker);
  const auto centre = start->convertToWorldSpace({start->size().width / 2, start->size().height / 2});
  const auto at = marker->parent()->convertToWorldSpace(marker->position());
  EXPECT_NEAR(at.x, centre.x, 0.5);
  EXPECT_NEAR(at.y, centre.y, 0.5);
  auto all = pointers(*stage);
  ASSERT_EQ(all.size(), 1u);
  const auto pointerAt = all[0]->parent()->convertToWorldSpace(all[0]->position());
  EXPECT_NEAR(pointerAt.x, centre.x, 0.5);
  EXPECT_NEAR(pointerAt.y, centre.y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialPagesWidthTest, ::testing::Values(540, 720, 1707));

}  // namespace
