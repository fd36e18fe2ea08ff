// A headless application for tests: drives the real engine (touch dispatch, clock, scenes) the way
// a player would, by node name.
//
//   test_support::AppHarness h;          // 720 x 960 window, res/ of the source tree searched
//   h.run(std::make_shared<MyScene>());   // or h.app().enterScene("MainScene")
//   ASSERT_TRUE(h.tap("Button_ok"));      // fails the test if missing, hidden or covered
//   h.advance(0.5f);
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/Node.h"

namespace test_support {

class AppHarness {
 public:
  // A headless application whose window is windowWidth x windowHeight pixels.
  explicit AppHarness(int windowWidth = 720, int windowHeight = 960);
  ~AppHarness();
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  platform::Application& app() { return *app_; }
  // Runs the scene at once (no transition).
  void run(const platform::Scene::Ptr& scene);
  platform::Scene::Ptr scene() const { return app_->runningScene(); }

  // The first node of that name below the running scene (or below root); nullptr if none.
  platform::Node::Ptr find(std::string_view name) const;
  platform::Node::Ptr find(const platform::Node::Ptr& root, std::string_view name) const;
  template <class T>
  std::shared_ptr<T> find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(find(name));
  }

  // The node a player means by that name: where several share it (a dialog's start button over
  // the main screen's), the topmost one that can be tapped; else the first found.
  platform::Node::Ptr findForTap(std::string_view name) const;

  // Touch began + ended at the node's world centre, dispatched through the application. Where
  // several nodes share the name, the topmost tappable one is meant. Refuses
  // what a player could not tap: adds a test failure (and returns false, touching nothing) when
  // the node is missing, hidden (itself or an ancestor), a disabled button, or its middle lies
  // outside the visible screen; adds a failure when the touch went to something lying above it
  // (a layer that swallows touches).
  bool tap(std::string_view name);
  // A player's tap on the node: nothing when it could not be tapped (see tap), else touch began
  // and ended at its middle. Returns whether the touch went to the node; when it did not, the
  // layer above took the tap, as it would from a finger. Adds no failure (random-tap tests).
  bool tapAsPlayer(const platform::Node::Ptr& node);
  // The two halves of a tap, for hold and drag tests. release() ends the touch where press() began;
  // release(name) ends it over that node (fails the test when it is missing or hidden).
  bool press(std::string_view name);
  void release();
  bool release(std::string_view name);
  void releaseAt(platform::Vec2 p);
  // Touch gestures at scene points.
  void tapAt(platform::Vec2 p);
  void drag(platform::Vec2 from, platform::Vec2 to, int steps = 8);

  // Typing into the focused edit box (fails the test when none is focused), Backspace, Return.
  bool type(const std::string& utf8);
  void backspace();
  void pressReturn();

  // Advances the clock by `seconds` in steps of at most `step`.
  void advance(float seconds, float step = 1.0f / 60);
  // Changes the window width in pixels (height stays), as a resize of the window would.
  void resizeWidth(int pixelWidth);

  // Every line written to the log since the harness started.
  const std::vector<std::string>& log() const { return *log_; }
  bool logContains(std::string_view text) const;

 private:
  // The node by name, shown on screen; adds a failure naming `action` otherwise.
  platform::Node::Ptr requireOnScreen(std::string_view name, const char* action) const;

  std::unique_ptr<platform::Application> app_;
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  platform::Vec2 pressPoint_;
  bool pressing_ = false;
};

}  // namespace test_support
