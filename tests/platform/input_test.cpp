// Touch dispatch: who gets a touch, swallowing, and the button's press / release / click.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/AppHarness.h"
#include "platform/Button.h"
#include "platform/Panel.h"

using namespace platform;
using test_support::AppHarness;

namespace {

// Holds a button together with its callback counts. A test must keep the pointer, since the
// callbacks count only while this object lives.
struct Counted {
  Button::Ptr button;
  int clicks = 0, presses = 0, releases = 0;
};

// A button at the centre of the screen, counting its callbacks.
std::shared_ptr<Counted> addButton(const Node::Ptr& parent, const std::string& name, int z = 0,
                                   Vec2 pos = {360, 480}) {
  auto c = std::make_shared<Counted>();
  c->button = Button::create();
  c->button->setName(name);
  c->button->setSize({200, 80});
  c->button->setPosition(pos);
  // A strong pointer in the callbacks would close a cycle, from Counted to button to callback and
  // back, and none of them would ever be freed.
  std::weak_ptr<Counted> w = c;
  c->button->onClick([w] { if (auto p = w.lock()) ++p->clicks; });
  c->button->onPress([w] { if (auto p = w.lock()) ++p->presses; });
  c->button->onRelease([w] { if (auto p = w.lock()) ++p->releases; });
  parent->addChild(c->button, z);
  return c;
}

class InputTest : public ::testing::Test {
 protected:
  // The scene runs while still empty; tests add their nodes to it live.
  void SetUp() override { h.run(scene); }
  AppHarness h;
  Scene::Ptr scene = std::make_shared<Scene>();
};

}  // namespace

TEST_F(InputTest, TheTopmostButtonTakesTheTouch) {
  auto lower = addButton(scene, "lower", 0);
  auto later = addButton(scene, "later", 0);      // same z, added later: above
  ASSERT_TRUE(h.tap("later"));
  EXPECT_EQ(later->clicks, 1);
  EXPECT_EQ(lower->clicks, 0);

  auto higher = addButton(scene, "higher", 5);
  auto evenLater = addButton(scene, "evenLater", 1);  // added last but on a lower z
  ASSERT_TRUE(h.tap("higher"));
  EXPECT_EQ(higher->clicks, 1);
  EXPECT_EQ(evenLater->clicks, 0);
}

TEST_F(InputTest, AChildLiesAboveItsParentUnlessItsZIsNegative) {
  auto parent = addButton(scene, "parent");
  // (100, 40) is the middle of the 200 by 80 parent, so the two buttons cover the same area and
  // only their order decides.
  auto child = addButton(parent->button, "child", 0, {100, 40});
  ASSERT_TRUE(h.tap("child"));
  EXPECT_EQ(child->clicks, 1);
  EXPECT_EQ(parent->clicks, 0);

  child->button->setZOrder(-1);  // drawn beneath its parent, so touched beneath it too
  // The harness reports a tap that lands elsewhere as a test failure, and this macro expects that
  // failure with the given text. The touch is still delivered, which is why the parent counts a
  // click below.
  EXPECT_NONFATAL_FAILURE(h.tap("child"), "went to \"parent\"");
  EXPECT_EQ(parent->clicks, 1);
}

TEST_F(InputTest, AButtonThatDoesNotSwallowPassesTheTouchOn) {
  auto below = addButton(scene, "below");
  auto above = addButton(scene, "above");
  above->button->setSwallowTouches(false);
  ASSERT_TRUE(h.tap("above"));
  EXPECT_EQ(above->clicks, 1);
  EXPECT_EQ(below->clicks, 1);
}

TEST_F(InputTest, HiddenAndDisabledButtonsTakeNothing) {
  auto below = addButton(scene, "below");
  auto hidden = addButton(scene, "hidden");
  auto disabled = addButton(scene, "disabled");
  auto box = Node::create();
  box->setName("box");
  scene->addChild(box);
  auto inHidden = addButton(box, "inHidden");
  hidden->button->hide();
  disabled->button->setEnabled(false);
  box->hide();

  // Tapping the spot reaches the button below through all three.
  h.tapAt({360, 480});
  EXPECT_EQ(below->clicks, 1);
  // Counts presses, not just clicks, to show that the touch never began on any of the three.
  EXPECT_EQ(hidden->presses + disabled->presses + inHidden->presses, 0);

  EXPECT_NONFATAL_FAILURE(h.tap("hidden"), "hidden");
  // This button is itself visible and enabled; the harness has to look up through its parents to
  // find why it cannot be touched.
  EXPECT_NONFATAL_FAILURE(h.tap("inHidden"), "its parent \"box\" is hidden");
  EXPECT_NONFATAL_FAILURE(h.tap("disabled"), "the button is disabled");
  EXPECT_NONFATAL_FAILURE(h.tap("missing"), "no node of that name");
  EXPECT_EQ(hidden->clicks + disabled->clicks + inHidden->clicks, 0);
  // All the buttons share one spot, so a tap sent in spite of the refusal would have raised this
  // count to 2.
  EXPECT_EQ(below->clicks, 1) << "a refused tap touches nothing";
}

TEST_F(InputTest, AButtonUnderAFullScreenSwallowingPanelGetsNothing) {
  auto b = addButton(scene, "covered");
  auto panel = Panel::create({0, 0, 0, 128});
  panel->setName("veil");
  // With the anchor in the corner, the panel stretches over the screen from its position instead
  // of being centred on it.
  panel->setAnchor({0, 0});
  panel->setSize({Screen::width(), Screen::height()});
  panel->setTouchEnabled(true);
  scene->addChild(panel, 10);
  EXPECT_NONFATAL_FAILURE(h.tap("covered"), "went to \"veil\"");
  EXPECT_EQ(b->presses, 0);

  panel->setTouchEnabled(false);  // a panel that takes no touches lets them through
  ASSERT_TRUE(h.tap("covered"));
  EXPECT_EQ(b->clicks, 1);
}

// A control whose middle lies beyond the visible width cannot be reached by a finger, even
// though the node tree would take a touch there.
TEST(HarnessTapTest, RefusesWhatLiesOutsideTheVisibleWidth) {
  AppHarness h(540, 960);  // 540 units visible
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  struct Case {
    const char* name;
    Vec2 pos;
    bool reachable;
  };
  // Only the middle counts. A button 200 wide at x = 600 spans 500 to 700 and still shows 40
  // units, yet is refused; at x = 500 it spans 400 to 600, is cut at 540, and can be tapped.
  const Case cases[] = {
      {"right_of_screen", {600, 480}, false}, {"left_of_screen", {-30, 480}, false},
      {"above_screen", {270, 990}, false},    {"half_cut_middle_inside", {500, 480}, true},
      {"on_screen", {270, 480}, true},
  };
  for (const auto& c : cases) {
    auto b = addButton(scene, c.name, 0, c.pos);
    if (c.reachable) {
      EXPECT_TRUE(h.tap(c.name)) << c.name;
      EXPECT_EQ(b->clicks, 1) << c.name;
    } else {
      EXPECT_NONFATAL_FAILURE(h.tap(c.name), "outside the visible screen");
      EXPECT_EQ(b->presses, 0) << c.name << ": a refused tap touches nothing";
    }
    // Leaves the scene empty for the next case, so no earlier button can take its touch.
    b->button->removeFromParent();
  }
}

TEST_F(InputTest, APlayersTapReportsWhetherItReachedTheNode) {
  auto b = addButton(scene, "b");
  // Unlike tap, this returns false for a miss without failing the test, so no failure macro is
  // needed below.
  EXPECT_TRUE(h.tapAsPlayer(b->button));
  EXPECT_EQ(b->clicks, 1);

  auto veil = addButton(scene, "veil", 10);  // a button lying over it takes the finger
  EXPECT_FALSE(h.tapAsPlayer(b->button));
  EXPECT_EQ(b->clicks, 1);
  EXPECT_EQ(veil->clicks, 1) << "what lies above gets the tap, as from a finger";

  veil->button->hide();
  b->button->setEnabled(false);
  EXPECT_FALSE(h.tapAsPlayer(b->button));
  // The single press is the one from the first tap.
  EXPECT_EQ(b->presses, 1) << "a disabled button is not touched at all";
}

TEST_F(InputTest, DraggingOutOfAButtonReleasesItWithoutAClick) {
  auto b = addButton(scene, "b");
  ASSERT_TRUE(h.press("b"));
  EXPECT_TRUE(b->button->isPressed());
  EXPECT_EQ(b->presses, 1);
  // The button is 80 high around y = 480, so it spans 440 to 520 and 700 lies well outside.
  h.app().touchMoved({360, 700});
  EXPECT_FALSE(b->button->isPressed());
  h.releaseAt({360, 700});
  EXPECT_EQ(b->releases, 1);
  EXPECT_EQ(b->clicks, 0);

  // Out and back in again still clicks.
  ASSERT_TRUE(h.press("b"));
  h.app().touchMoved({360, 700});
  h.app().touchMoved({370, 470});
  EXPECT_TRUE(b->button->isPressed());
  h.releaseAt({370, 470});
  EXPECT_EQ(b->clicks, 1);
  // One release for each of the two touches: sliding out and back in adds none of its own.
  EXPECT_EQ(b->releases, 2);
}

TEST_F(InputTest, AButtonDisabledWhileHeldDoesNotClick) {
  auto b = addButton(scene, "b");
  ASSERT_TRUE(h.press("b"));
  // Disabling in mid-touch takes away the click but not the release, so every press is still
  // matched by one.
  b->button->setEnabled(false);
  h.release();
  EXPECT_EQ(b->clicks, 0);
  EXPECT_EQ(b->releases, 1);
}

TEST_F(InputTest, AButtonRemovedWhileHeldIsCancelled) {
  auto b = addButton(scene, "b");
  ASSERT_TRUE(h.press("b"));
  // The Counted object still owns the button once it is off the scene, so its callbacks can run
  // and be counted.
  b->button->removeFromParent();
  h.release();
  EXPECT_EQ(b->clicks, 0);
  EXPECT_EQ(b->releases, 1);
}
