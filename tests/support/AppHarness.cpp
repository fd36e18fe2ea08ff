/*
 * Drives a headless application through its public input calls, as a player's finger and keyboard
 * would. Actions on named nodes first look the node up and check that it can be reached, then send
 * a touch and ask the application which nodes claimed it. What a player could not do becomes a
 * test failure with the reason in it, except in tapAsPlayer, which just returns false. A press
 * stays down until a release, and the harness remembers that state so that a new press ends the
 * old one first.
 */
#include "AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/TapCheck.h"

using platform::Node;
using platform::Vec2;

namespace {

Vec2 centreOf(const Node& n) {
  platform::Rect b = n.boundingBoxInWorld();
  return {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

namespace test_support {

AppHarness::AppHarness(int windowWidth, int windowHeight) {
  // The sink holds its own share of the line store, so the store lives at least as long as the
  // sink does.
  auto lines = log_;
  // Installed before the application is created, so that lines logged during its start are kept
  // too.
  platform::Log::setSink([lines](const std::string& line) {
    lines->push_back(line);
    std::fprintf(stderr, "%s\n", line.c_str());
  });
  platform::AppConfig config;
  config.title = "test";
  config.headless = true;
  config.windowWidth = windowWidth;
  config.windowHeight = windowHeight;
  app_ = std::make_unique<platform::Application>(config);
  app_->start();
  platform::FileUtils::addSearchPath(LT_TEST_RES_DIR);
}

AppHarness::~AppHarness() {
  // The application goes first, while the sink is still in place, so lines logged on its way down
  // are still recorded.
  app_.reset();
  platform::Log::setSink(nullptr);
}

void AppHarness::run(const platform::Scene::Ptr& scene) { app_->runScene(scene); }

Node::Ptr AppHarness::find(std::string_view name) const {
  auto s = app_->runningScene();
  // Before a scene runs there is nothing to search, and the result is nullptr.
  return s ? s->findByName(name) : nullptr;
}

Node::Ptr AppHarness::find(const Node::Ptr& root, std::string_view name) const {
  return root ? root->findByName(name) : nullptr;
}

Node::Ptr AppHarness::requireOnScreen(std::string_view name, const char* action) const {
  auto node = find(name);
  if (!node) {
    ADD_FAILURE() << action << "(\"" << name << "\"): no node of that name in the running scene";
    return nullptr;
  }
  if (!node->isRunning()) {
    ADD_FAILURE() << action << "(\"" << name << "\"): the node is not on the running scene";
    return nullptr;
  }
  // A node keeps its own visible flag when a parent is hidden, so the whole chain up to the root
  // is checked. The message names the ancestor at fault.
  for (const Node* n = node.get(); n; n = n->parent().get()) {
    if (!n->isVisible()) {
      ADD_FAILURE() << action << "(\"" << name << "\"): the node is hidden"
                    << (n == node.get() ? "" : " (its parent \"" + n->name() + "\" is hidden)");
      return nullptr;
    }
  }
  return node;
}

bool AppHarness::tapAsPlayer(const Node::Ptr& node) {
  auto target = platform::tapTarget(node);
  if (!target.refusal.empty()) return false;
  if (pressing_) release();
  app_->touchBegan(target.point);
  // Asked while the touch is still down: ending it can run a click handler, and that may change
  // the scene.
  const bool reached = platform::touchReached(app_->touchClaimants(), *node);
  app_->touchEnded(target.point);
  return reached;
}

Node::Ptr AppHarness::findForTap(std::string_view name) const { return platform::findForTap(app_->runningScene(), name); }

bool AppHarness::press(std::string_view name) {
  auto node = findForTap(name);
  auto target = platform::tapTarget(node);
  if (!node || !target.refusal.empty()) {
    ADD_FAILURE() << "press(\"" << name << "\"): " << (node ? target.refusal : "no node of that name in the running scene")
                  << "; a player could not tap it";
    return false;
  }
  if (pressing_) release();
  // Kept so that release() can end the touch at the same point even if the node has moved since.
  pressPoint_ = target.point;
  app_->touchBegan(pressPoint_);
  // Set whoever took the touch. When another node did, press() reports a failure but the touch is
  // down all the same and has to be ended.
  pressing_ = true;
  auto owners = app_->touchClaimants();
  const bool reached = platform::touchReached(owners, *node);
  if (!reached) {
    ADD_FAILURE() << "press(\"" << name << "\"): the touch at (" << pressPoint_.x << ", " << pressPoint_.y
                  << ") went to " << platform::describeNodes(owners)
                  << " instead (something lies above it, or it takes no touch)";
  }
  return reached;
}

void AppHarness::release() { releaseAt(pressPoint_); }

bool AppHarness::release(std::string_view name) {
  auto node = requireOnScreen(name, "release");
  // On failure the touch stays down; a later release() can still end it.
  if (!node) return false;
  releaseAt(centreOf(*node));
  return true;
}

void AppHarness::releaseAt(Vec2 p) {
  app_->touchEnded(p);
  pressing_ = false;
}

bool AppHarness::tap(std::string_view name) {
  bool reached = press(name);
  // Also runs when the touch went to another node, or it would stay down into the next step of the
  // test.
  if (pressing_) release();
  return reached;
}

void AppHarness::tapAt(Vec2 p) {
  app_->touchBegan(p);
  app_->touchEnded(p);
}

void AppHarness::drag(Vec2 from, Vec2 to, int steps) {
  app_->touchBegan(from);
  // At least one step, which avoids a division by zero and makes sure a move is sent before the
  // touch ends. On the last step t is 1, so the finger arrives at `to`: 150 units in 8 steps are
  // 18.75 each.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    app_->touchMoved({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  app_->touchEnded(to);
}

bool AppHarness::type(const std::string& utf8) {
  if (!platform::EditBox::focused()) {
    ADD_FAILURE() << "type(\"" << utf8 << "\"): no edit box is being edited";
    return false;
  }
  app_->textInput(utf8);
  return true;
}

void AppHarness::backspace() { app_->keyBackspace(); }
void AppHarness::pressReturn() { app_->keyReturn(); }

void AppHarness::advance(float seconds, float step) {
  // A step of zero or less would never use up the time and the loop would not end.
  step = std::max(step, 1e-4f);
  // The last tick takes what is left: 0.05 s in steps of 0.02 gives 0.02, 0.02 and 0.01. The small
  // bound ignores the remainder float subtraction leaves, and zero or negative time ticks nothing.
  while (seconds > 1e-6f) {
    float dt = std::min(step, seconds);
    app_->tick(dt);
    seconds -= dt;
  }
}

void AppHarness::resizeWidth(int pixelWidth) {
  // Turns the height from scene units back into pixels. Adding 0.5 rounds to the nearest, so
  // 959.99 gives 960 and the height does not shrink by a pixel.
  int h = static_cast<int>(platform::Screen::height() * platform::Screen::scale() + 0.5f);
  app_->resize(pixelWidth, h);
}

bool AppHarness::logContains(std::string_view text) const {
  // Looks within single lines, so text that spans two log lines is not found.
  return std::any_of(log_->begin(), log_->end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace test_support
