/*
 * Checks animation modules that each start an armature under a given node and take it away again
 * through a remove function without arguments. A table describes what each module should show, and
 * the first two tests run every row of it on one scene. The later tests look at removal after the
 * armature is gone, at stacking order against pictures and dialogs, and at playing after the
 * loaded export data was cleared. Since remove takes no argument, each module keeps its own handle
 * to what it played last, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/Animations/Biaoti_Animation.h"
#include "app/models/Animations/Dianjijixu_Animation.h"
#include "app/models/Animations/Login1_Animation.h"
#include "app/models/Animations/Login1_TanqiAni.h"
#include "app/models/Animations/Login2_Animation.h"
#include "app/models/Animations/Login3_Animation.h"
#include "app/models/Animations/Login4_Animation.h"
#include "app/models/Animations/Login4_Huoyan.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/scenes/Stage.h"
#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/ImageView.h"
#include "support/AppHarness.h"

namespace {

using platform::Armature;
using platform::Node;

// Looks at direct children only and keeps their order, so index 0 is the armature lowest in the
// child list. The returned pointers share ownership, which lets a test question an armature after
// it left the scene.
std::vector<Armature::Ptr> armaturesIn(const Node& parent) {
  std::vector<Armature::Ptr> out;
  for (const auto& child : parent.children())
    if (auto a = std::dynamic_pointer_cast<Armature>(child)) out.push_back(a);
  return out;
}

// Expected result of one module. The armature name is stored separately because it need not match
// the module: Login4_Huoyan plays "Login3_Huoyan".
struct Member {
  const char* module;
  std::function<void(Node&)> play;  // centred members ignore the given point
  std::function<void()> remove;
  const char* armature;
  const char* movement;
  int zOrder;
  bool centred;
};

// The two coordinates differ, so swapped x and y would fail the position check.
constexpr float kX = 123, kY = 456;

const std::vector<Member>& members() {
  using GameConstant::DialogLayer1;
  using GameConstant::DialogLayer2;
  // Built on the first call and then shared by the tests that loop over it.
  static const std::vector<Member> table = {
      {"Biaoti_Animation", Biaoti_Animation::play, Biaoti_Animation::removeAnimation, "MN_biaoti", "biaoti", 1, true},
      {"Dianjijixu_Animation", [](Node& n) { Dianjijixu_Animation::play(n, kX, kY); },
       Dianjijixu_Animation::removeAnimation, "Dianjijixu", "jixu", DialogLayer2, false},
      {"Login1_Animation", Login1_Animation::play, Login1_Animation::removeAnimation, "Login1", "Login1", DialogLayer2, true},
      {"Login1_TanqiAni", [](Node& n) { Login1_TanqiAni::play(n, kX, kY); }, Login1_TanqiAni::removeAnimation,
       "Login1_ZhayanTanqi", "tanqi", DialogLayer2, false},
      {"Login2_Animation", Login2_Animation::play, Login2_Animation::removeAnimation, "Login2", "Login2", DialogLayer2, true},
      {"Login3_Animation", Login3_Animation::play, Login3_Animation::removeAnimation, "Login3", "Login3", DialogLayer2, true},
      {"Login4_Animation", Login4_Animation::play, Login4_Animation::removeAnimation, "Login4", "Login4", DialogLayer2, true},
      {"Login4_Huoyan", Login4_Huoyan::play, Login4_Huoyan::removeAnimation, "Login3_Huoyan", "huo", DialogLayer1, true},
  };
  return table;
}

// The harness is declared before the scene, so it is constructed first and destroyed last.
class AnimationsTest : public ::testing::Test {
 protected:
  // A screen wider than the design, so that the centre is not the layout's centre.
  test_support::AppHarness h{1080, 960};
  std::shared_ptr<Stage> scene = std::make_shared<Stage>();
  void SetUp() override { h.run(scene); }
};

// All rows share one scene, so the check for exactly one armature also proves that the previous
// row cleaned up.
TEST_F(AnimationsTest, EveryMemberPlaysItsOwnExportAndMovementAtItsLayerAndPlace) {
  for (const auto& m : members()) {
    SCOPED_TRACE(m.module);
    m.play(*scene);
    auto played = armaturesIn(*scene);
    ASSERT_EQ(played.size(), 1u);
    const auto& a = played[0];
    EXPECT_EQ(a->armatureName(), m.armature);
    EXPECT_EQ(a->currentMovement(), m.movement);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->zOrder(), m.zOrder);
    const platform::Vec2 expected =
        m.centred ? platform::Vec2{platform::Screen::cx(), platform::Screen::cy()} : platform::Vec2{kX, kY};
    EXPECT_EQ(a->position(), expected);
    EXPECT_FALSE(h.logContains(std::string("armature not loaded: ") + m.armature)) << "export missing";

    // The vector `played` still owns the armature here, so `a` stays valid after the removal.
    m.remove();
    EXPECT_TRUE(armaturesIn(*scene).empty());
    EXPECT_FALSE(a->hasParent());
  }
}

// The handle follows the latest play only. With two armatures on screen the first remove takes
// both[1], and both[0] is out of reach from then on.
TEST_F(AnimationsTest, PlayingTwiceThenRemovingOnceLeavesTheFirstOnScreen) {
  for (const auto& m : members()) {
    SCOPED_TRACE(m.module);
    m.play(*scene);
    m.play(*scene);
    auto both = armaturesIn(*scene);
    ASSERT_EQ(both.size(), 2u);
    m.remove();
    EXPECT_TRUE(both[0]->hasParent());
    EXPECT_FALSE(both[1]->hasParent());
    m.remove();  // the handle still names the second one, already gone
    EXPECT_TRUE(both[0]->hasParent());
    // Clears the armature that remove can no longer reach, or the next row would count three
    // instead of two.
    scene->removeAllChildren();
  }
}

TEST_F(AnimationsTest, RemovingWhatIsGoneDoesNothing) {
  // Never played.
  for (const auto& m : members()) m.remove();

  // Removed twice: the second call touches nothing, not even another member's armature.
  Login2_Animation::play(*scene);
  Login3_Animation::play(*scene);
  Login2_Animation::removeAnimation();
  Login2_Animation::removeAnimation();
  auto left = armaturesIn(*scene);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->armatureName(), "Login3");

  // Gone with its parent.
  auto page = Node::create();
  scene->addChild(page, GameConstant::DialogLayer1);
  Dianjijixu_Animation::play(*page, 10, 20);
  page->removeFromParent();
  // Gives up the test's own reference to the page, so the removal below has to cope with a parent
  // that already left the scene.
  page.reset();
  Dianjijixu_Animation::removeAnimation();
  // The one left is still Login3 from the middle step.
  EXPECT_EQ(armaturesIn(*scene).size(), 1u);
}

TEST_F(AnimationsTest, PointerStandsAbovePagePicturesAndAboveDialogs) {
  // Inside a tutorial page: above the page's own pictures, and gone with the page.
  auto page = Node::create();
  scene->addChild(page, GameConstant::HelpLayer1);
  page->addChild(platform::ImageView::create(), 0);
  page->addChild(platform::ImageView::create(), 5);
  Dianjijixu_Animation::play(*page, 40, 50);
  ASSERT_FALSE(page->children().empty());
  // The last child is the topmost one. Holding it in `top` keeps it alive for the isRunning check
  // after the page is removed.
  auto top = std::dynamic_pointer_cast<Armature>(page->children().back());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->zOrder(), GameConstant::DialogLayer2);
  EXPECT_EQ(top->position(), (platform::Vec2{40, 50}));
  page->removeFromParent();
  EXPECT_FALSE(top->isRunning());

  // On the scene: above a dialog at the usual dialog layer that was added later.
  Dianjijixu_Animation::play(*scene, 300, 400);
  auto dialog = Node::create();
  scene->addChild(dialog, GameConstant::DialogLayer1);
  // The dialog was added later, yet the armature is still the last child, so the layer decides
  // before the order of adding.
  EXPECT_NE(std::dynamic_pointer_cast<Armature>(scene->children().back()), nullptr);
}

// The fire is played second and must still come first in the child list, because it uses
// DialogLayer1 while Login4 uses DialogLayer2.
TEST_F(AnimationsTest, FireOfPageFourLiesUnderItsOtherAnimation) {
  Login4_Animation::play(*scene);
  Login4_Huoyan::play(*scene);
  auto order = armaturesIn(*scene);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->armatureName(), "Login3_Huoyan");
  EXPECT_EQ(order[1]->armatureName(), "Login4");
}

TEST_F(AnimationsTest, EveryPlayReadsTheExportAfresh) {
  Biaoti_Animation::play(*scene);
  platform::ArmatureDataManager::clear();  // as if the export had been dropped meanwhile
  Biaoti_Animation::play(*scene);
  auto played = armaturesIn(*scene);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_TRUE(platform::ArmatureDataManager::isLoaded("MN_biaoti"));
  // Both armatures have the same layer, so index 1 is the one played after the clear. A positive
  // width shows that it was built from real export data.
  EXPECT_GT(played[1]->size().width, 0);
}

}  // namespace
