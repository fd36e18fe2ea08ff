// The node tree: ordering, search, lifetime, coordinates and the clock.
#include <gtest/gtest.h>

#include "support/AppHarness.h"
#include "platform/Button.h"
#include "platform/Node.h"

using namespace platform;
using test_support::AppHarness;

namespace {

// Gives the names in the order of children(), so one comparison catches a wrong order as well as a
// missing or extra child.
std::vector<std::string> childNames(const Node& n) {
  std::vector<std::string> out;
  for (const auto& c : n.children()) out.push_back(c->name());
  return out;
}

Node::Ptr named(const std::string& name) {
  auto n = Node::create();
  n->setName(name);
  return n;
}

}  // namespace

TEST(NodeTree, ChildrenAreOrderedByZThenInsertion) {
  auto root = Node::create();
  root->addChild(named("a"), 1);
  root->addChild(named("b"), 0);
  root->addChild(named("c"), 1);
  root->addChild(named("d"), -1);
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"d", "b", "a", "c"}));

  root->findByName("b")->setZOrder(1);  // same z as a and c: between them, as it came between
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"d", "a", "b", "c"}));
  // Moving a to z 5 takes it out of the group at z 1; b and c keep their order.
  root->findByName("a")->setZOrder(5);
  EXPECT_EQ(childNames(*root), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(NodeTree, FindByNameSearchesDepthFirstBelowTheNode) {
  // Three nodes share this name, the root among them, so the result shows which one the search
  // prefers.
  auto root = named("target");
  auto branch = named("branch");
  auto deep = named("target");
  auto later = named("target");
  branch->addChild(deep);
  root->addChild(branch);
  root->addChild(later);

  EXPECT_EQ(root->findByName("target"), deep);  // the first branch is searched to the bottom first
  EXPECT_EQ(root->findByName("branch"), branch);
  EXPECT_EQ(root->findByName("nothing"), nullptr);
  EXPECT_EQ(branch->findByName("branch"), nullptr);  // never the node itself
  EXPECT_EQ(root->find<Button>("target"), nullptr);  // wrong type
}

TEST(NodeTree, ParentLinksNeverDangle) {
  std::weak_ptr<Node> weakChild;
  auto child = Node::create();
  {
    // The block's end drops the only owner of this parent, while the test still holds the child.
    // The child must then report no parent instead of a stale one.
    auto parent = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->hasParent());
    EXPECT_EQ(child->parent(), parent);
  }
  EXPECT_FALSE(child->hasParent());
  EXPECT_EQ(child->parent(), nullptr);

  auto parent = Node::create();
  parent->addChild(child);
  weakChild = child;
  // Leaves the parent as the only owner, so removing the children has to destroy the node.
  child.reset();
  parent->removeAllChildren();
  EXPECT_TRUE(weakChild.expired());
}

TEST(NodeTree, AddingToAnotherParentMovesTheNodeAndCyclesAreRefused) {
  auto a = Node::create(), b = Node::create(), c = Node::create();
  a->addChild(c);
  b->addChild(c);
  EXPECT_TRUE(a->children().empty());
  EXPECT_EQ(c->parent(), b);
  // b already holds c. Parents own their children, so a loop would keep both alive for good.
  c->addChild(b);  // would make a loop
  EXPECT_TRUE(c->children().empty());
  c->removeFromParent();
  c->removeFromParent();  // safe without a parent
  EXPECT_FALSE(c->hasParent());
}

TEST(NodeTree, RunningFollowsTheRunningScene) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  auto child = Node::create();
  auto grandChild = Node::create();
  child->addChild(grandChild);
  scene->addChild(child);
  EXPECT_FALSE(grandChild->isRunning());
  h.run(scene);
  EXPECT_TRUE(grandChild->isRunning());
  child->removeFromParent();
  EXPECT_FALSE(grandChild->isRunning());
  // Returning to a scene that already runs is enough; the whole subtree runs again without another
  // h.run.
  scene->addChild(child);
  EXPECT_TRUE(grandChild->isRunning());
}

TEST(NodeTree, RemovingADialogFromItsButtonsClickHandlerIsSafe) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  std::weak_ptr<Node> weakDialog, weakButton;
  int clicks = 0, releases = 0;
  {
    // The block lets go of the local pointers, so that the scene is the dialog's only owner when
    // the tap comes.
    auto dialog = Node::create();
    auto b = Button::create();
    b->setName("close");
    b->setSize({100, 50});
    b->setPosition(200, 200);
    // The handler holds the dialog weakly. A shared pointer would close a ring from dialog to
    // button to handler and back, and the dialog would never be freed.
    std::weak_ptr<Node> d = dialog;
    b->onRelease([&releases] { ++releases; });
    b->onClick([d, &clicks] {
      if (auto root = d.lock()) root->removeFromParent();  // the last owner lets go here
      ++clicks;
    });
    dialog->addChild(b);
    scene->addChild(dialog);
    weakDialog = dialog;
    weakButton = b;
  }
  ASSERT_TRUE(h.tap("close"));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 1);
  // Both are gone once the tap returns, although the button's own handler was what removed them.
  EXPECT_TRUE(weakDialog.expired());
  EXPECT_TRUE(weakButton.expired());
  EXPECT_TRUE(scene->children().empty());
}

TEST(NodeTree, WorldAndNodeSpaceAreInverse) {
  auto outer = Node::create();
  outer->setAnchor({0, 0});
  outer->setPosition(100, 50);
  outer->setScale(2);
  auto inner = Node::create();
  inner->setSize({40, 20});  // anchor (0.5, 0.5)
  inner->setPosition(10, 10);
  outer->addChild(inner);

  // inner's bottom-left is 20 x 10 before its anchor, scaled by the parent.
  Vec2 corner = inner->convertToWorldSpace({0, 0});
  // The corner is at 100 + (10 - 20) * 2 = 80 across and 50 + 0 = 50 up.
  EXPECT_FLOAT_EQ(corner.x, 100 + (10 - 20) * 2);
  EXPECT_FLOAT_EQ(corner.y, 50 + (10 - 10) * 2);
  Rect box = inner->boundingBoxInWorld();
  EXPECT_FLOAT_EQ(box.width, 80);
  EXPECT_FLOAT_EQ(box.height, 40);
  // A step of (8, 4) in the world is halved by the parent's scale of 2, which gives (4, 2) in the
  // node's own space.
  Vec2 back = inner->convertToNodeSpace({box.x + 8, box.y + 4});
  EXPECT_FLOAT_EQ(back.x, 4);
  EXPECT_FLOAT_EQ(back.y, 2);
}

TEST(Clock, RepeatingAndOneShotSchedulesRunOnTheClock) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  int ticks = 0, once = 0;
  scene->schedule([&](float) { ++ticks; }, 0.1f);
  scene->scheduleOnce([&] { ++once; }, 0.25f);
  // At 0.2 s the repeating schedule has run twice and the one-shot, due at 0.25 s, is still
  // waiting. The next 0.1 s brings the third tick and the one-shot.
  h.advance(0.2f, 0.01f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(once, 0);
  h.advance(0.1f, 0.01f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(once, 1);
  h.advance(1.0f);
  EXPECT_EQ(once, 1);
}

TEST(Clock, SchedulesWaitForTheSceneAndStopWhenTheNodeLeavesOrDies) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  auto node = Node::create();
  int calls = 0;
  // An interval of 0 means once per tick: 0.05 s in steps of 0.01 gives five calls.
  node->schedule([&](float) { ++calls; }, 0);
  h.advance(0.1f);
  EXPECT_EQ(calls, 0);  // not on a running scene yet
  scene->addChild(node);
  h.run(scene);
  h.advance(0.05f, 0.01f);
  EXPECT_EQ(calls, 5);
  // Leaving the scene cancels the schedules and does not just pause them, so a node that comes
  // back has to schedule again.
  node->removeFromParent();
  scene->addChild(node);  // back, but its schedules were stopped when it left
  h.advance(0.05f, 0.01f);
  EXPECT_EQ(calls, 5);

  int dead = 0;
  {
    auto shortLived = Node::create();
    shortLived->schedule([&](float) { ++dead; }, 0);
    scene->addChild(shortLived);
    h.advance(0.01f);
    shortLived->removeFromParent();
  }
  // The count stays at the single tick from before the removal.
  h.advance(0.05f, 0.01f);
  EXPECT_EQ(dead, 1);
}

TEST(Clock, SchedulesMayBeAddedAndRemovedFromInsideACallback) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  int first = 0, second = 0;
  // Captured by reference, since schedule returns the id only after the callback has been made.
  Node::TimerId id = 0;
  id = scene->schedule(
      [&](float) {
        ++first;
        scene->unschedule(id);
        scene->schedule([&](float) { ++second; }, 0);
      },
      0);
  h.advance(0.05f, 0.01f);
  EXPECT_EQ(first, 1);
  // Five ticks in all: the first runs the outer callback, which leaves four for the inner one.
  EXPECT_EQ(second, 4);  // starts with the tick after the one that added it

  // A node that removes itself (and dies) from its own schedule.
  std::weak_ptr<Node> weak;
  {
    auto n = Node::create();
    weak = n;
    // A weak handle, so the schedule does not keep its own node alive. After the block the scene
    // is the only owner, and the removal drops the node in the middle of its callback; the locked
    // pointer holds it until that statement ends.
    std::weak_ptr<Node> self = n;
    n->schedule([self](float) {
      if (auto me = self.lock()) me->removeFromParent();
    }, 0);
    scene->addChild(n);
  }
  h.advance(0.02f, 0.01f);
  EXPECT_TRUE(weak.expired());
}
