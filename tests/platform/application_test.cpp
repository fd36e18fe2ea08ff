// The application: scene changes with cross-fades, the error hook, screen metrics and resizing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Log.h"
#include "support/AppHarness.h"

using namespace platform;
using test_support::AppHarness;

// Named, exported and never inlined, so that a stack trace can show them by name.
namespace thrower {
[[gnu::noinline]] void failDeepInTheGame() { throw std::runtime_error("deep failure"); }
[[gnu::noinline]] void throwAPlainNumber() { throw 7; }
// Throws and handles a second exception of its own, so a report that kept the most recent throw
// would show this function instead of the one that really failed.
[[gnu::noinline]] void recoverFromAnEarlierError() {
  try {
    throw std::logic_error("handled on the spot");
  } catch (const std::logic_error&) {
  }
}
}  // namespace thrower

namespace {

// A scene that writes its enter / exit calls into a shared journal.
class JournalScene : public Scene {
 public:
  // Both scenes of a test write to one list, so entries from different scenes keep their relative
  // order and a scene change can be compared as a single sequence.
  JournalScene(std::string name, std::shared_ptr<std::vector<std::string>> journal)
      : name_(std::move(name)), journal_(std::move(journal)) {}
  void onEnterScene() override { journal_->push_back(name_ + ".enterScene"); }
  void onExitScene() override { journal_->push_back(name_ + ".exitScene"); }

 protected:
  void onEnter() override { journal_->push_back(name_ + ".enter"); }
  void onExit() override { journal_->push_back(name_ + ".exit"); }

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> journal_;
};

// The button is centred on (360, 480), the middle of a 720 x 960 screen, and the cross-fade test
// touches exactly that point. The name matters because the tests press buttons by name through the
// harness.
Button::Ptr addButton(const Node::Ptr& parent, const std::string& name, std::function<void()> click) {
  auto b = Button::create();
  b->setName(name);
  b->setSize({200, 80});
  b->setPosition(360, 480);
  b->onClick(std::move(click));
  parent->addChild(b);
  return b;
}

class AppTest : public ::testing::Test {
 protected:
  // The lambda copies `name`, a pointer to a string literal, so it stays valid after the loop
  // ends. It reads `journal` through `this` when the scene is created, which is also when
  // `lastArgs` is overwritten.
  void registerJournalScenes() {
    for (const char* name : {"A", "B"})
      h.app().registerScene(name, [this, name](const nlohmann::json& args) {
        lastArgs = args;
        return std::make_shared<JournalScene>(name, journal);
      });
  }
  // Declared first and therefore destroyed last. A scene still alive by then keeps the journal
  // alive through its own shared pointer.
  AppHarness h;
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  nlohmann::json lastArgs;
};

}  // namespace

TEST_F(AppTest, EnterSceneByNameAndUnknownNamesChangeNothing) {
  registerJournalScenes();
  // The nested braces build the JSON object {"page": 2}, which has to reach the factory unchanged.
  h.app().enterScene("A", {{"page", 2}});
  auto a = h.scene();
  ASSERT_TRUE(a);
  EXPECT_EQ(lastArgs["page"], 2);
  EXPECT_EQ(*journal, (std::vector<std::string>{"A.enter", "A.enterScene"}));

  // An unknown name must leave the running scene in place, checked by pointer, and say so in the
  // log.
  h.app().enterScene("Nowhere");
  EXPECT_EQ(h.scene(), a);
  EXPECT_TRUE(h.logContains("no scene named \"Nowhere\""));

  // The explicit return type is needed because a body that only throws would otherwise deduce
  // void. The factory fails before there is a new scene, so A must still be current afterwards.
  h.app().registerScene("Broken", [](const nlohmann::json&) -> Scene::Ptr { throw std::runtime_error("no layout"); });
  h.app().enterScene("Broken");
  EXPECT_EQ(h.scene(), a);
  EXPECT_TRUE(h.logContains("error: no layout"));
}

TEST_F(AppTest, ACrossFadeShowsBothScenesThenOnlyTheNewOne) {
  registerJournalScenes();
  h.app().enterScene("A");
  auto a = h.scene();
  int oldClicks = 0, newClicks = 0;
  addButton(a, "old", [&] { ++oldClicks; });
  // Drops the entries from entering A, so the list below holds the scene change alone.
  journal->clear();

  // The change itself happens at once: A has exited and B has entered before this call returns.
  // The 0.1 s affects only how long A stays available as the outgoing scene for drawing.
  h.app().enterScene("B", {}, "crossFade", 0.1f);
  auto b = h.scene();
  EXPECT_NE(a, b);
  EXPECT_EQ(*journal, (std::vector<std::string>{"A.exitScene", "A.exit", "B.enter", "B.enterScene"}));
  addButton(b, "new", [&] { ++newClicks; });
  EXPECT_TRUE(h.app().inTransition());
  EXPECT_EQ(h.app().outgoingScene(), a);
  EXPECT_FALSE(a->isRunning());

  // Input is ignored while the scenes fade.
  h.app().touchBegan({360, 480});
  // The old and new buttons cover the same point, so a touch reaching either scene would raise the
  // sum above 0.
  h.app().touchEnded({360, 480});
  EXPECT_EQ(oldClicks + newClicks, 0);

  h.advance(0.05f);
  EXPECT_TRUE(h.app().inTransition());
  // 0.05 + 0.06 = 0.11 s, just past the 0.1 s fade, so the outgoing scene must have been released.
  h.advance(0.06f);
  EXPECT_FALSE(h.app().inTransition());
  EXPECT_EQ(h.app().outgoingScene(), nullptr);
  ASSERT_TRUE(h.tap("new"));
  EXPECT_EQ(newClicks, 1);
  EXPECT_EQ(oldClicks, 0);
}

TEST_F(AppTest, TheDefaultErrorHookLogsTheReportAndTheGameGoesOn) {
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  int clicks = 0;
  // Throws on the first press only. The second press then shows that the error neither removed the
  // button nor left its press state stuck.
  addButton(scene, "boom", [&] {
    if (++clicks == 1) throw std::runtime_error("bad click");
  });
  std::size_t before = h.log().size();
  ASSERT_TRUE(h.tap("boom"));
  // Cuts out the lines logged since the tap. The report is dashes, message, empty line, one or
  // more stack frames and dashes again, hence at least five lines.
  std::vector<std::string> report(h.log().begin() + before, h.log().end());
  const std::string dashes(40, '-');
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(report[0], dashes);
  EXPECT_EQ(report[1], "error: bad click");
  EXPECT_EQ(report[2], "");
  EXPECT_NE(report[3], dashes);  // at least one frame of the stack trace
  EXPECT_EQ(report.back(), dashes);

  ASSERT_TRUE(h.tap("boom"));  // the same button works again
  EXPECT_EQ(clicks, 2);
}

TEST_F(AppTest, TheErrorHookReceivesErrorsFromHandlersAndSchedules) {
  std::vector<std::string> messages;
  // A custom hook receives the message and the trace as two arguments, without the "error: "
  // prefix that the default hook's log line carries.
  h.app().setErrorHook([&](const std::string& m, const std::string& trace) {
    messages.push_back(m);
    EXPECT_FALSE(trace.empty());
  });
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  // An int does not derive from std::exception and has no what(), so the hook gets the text
  // "unknown exception".
  addButton(scene, "odd", [] { throw 42; });
  int ticks = 0;
  scene->schedule([&](float) {
    if (++ticks == 1) throw std::logic_error("tick failed");
  }, 0);
  ASSERT_TRUE(h.tap("odd"));
  // Runs 0.05 s in steps of 0.01 s, which is five calls for a schedule with interval 0. The first
  // call throws and the other four must still come, giving 5 ticks.
  h.advance(0.05f, 0.01f);
  EXPECT_EQ(messages, (std::vector<std::string>{"unknown exception", "tick failed"}));
  EXPECT_EQ(ticks, 5);  // the schedule keeps running
}

// The report must lead to the failing call, which is gone from the stack once the handler's
// caller catches the error.
TEST_F(AppTest, TheErrorReportShowsTheStackWhereTheErrorWasThrown) {
  struct Case {
    const char* what;
    std::function<void()> handler;
    const char* message;
    const char* thrower;  // the function the trace must show
  };
  const std::vector<Case> cases = {
      {"a standard error", [] { thrower::failDeepInTheGame(); }, "error: deep failure", "failDeepInTheGame"},
      {"any other thrown value", [] { thrower::throwAPlainNumber(); }, "error: unknown exception", "throwAPlainNumber"},
      {"an error caught and thrown on",
       [] {
         try {
           thrower::failDeepInTheGame();
         } catch (...) {
           // The handled logic_error is thrown later than the error under test. The bare `throw;`
           // then passes on the original exception, so the trace must still be the one from
           // failDeepInTheGame.
           thrower::recoverFromAnEarlierError();
           throw;
         }
       },
       "error: deep failure", "failDeepInTheGame"},
  };
  auto scene = std::make_shared<Scene>();
  h.run(scene);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case reuses the name "boom", so the previous button has to go before the tap looks one
    // up.
    scene->removeAllChildren();
    addButton(scene, "boom", c.handler);
    const std::size_t before = h.log().size();
    ASSERT_TRUE(h.tap("boom"));
    std::vector<std::string> report(h.log().begin() + before, h.log().end());
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(report[1], c.message);
    std::string trace;
    for (std::size_t i = 3; i + 1 < report.size(); ++i) trace += report[i] + "\n";
    EXPECT_NE(trace.find(c.thrower), std::string::npos) << trace;
    EXPECT_EQ(trace.find("recoverFromAnEarlierError"), std::string::npos) << trace;
  }
}

TEST(ScreenMetrics, FixedHeightScaling) {
  struct Case {
    int w, h;
    float width, scale;
  };
  // The logical height stays at 960, the scale is h / 960 and the logical width is w / scale. For
  // 900 x 1920 that gives scale 2 and width 450; for 360 x 480, scale 0.5 and width 720.
  for (const Case& c : {Case{720, 960, 720, 1}, Case{1080, 960, 1080, 1}, Case{540, 960, 540, 1},
                        Case{360, 480, 720, 0.5f}, Case{900, 1920, 450, 2}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    AppHarness h(c.w, c.h);
    EXPECT_FLOAT_EQ(Screen::width(), c.width);
    EXPECT_FLOAT_EQ(Screen::scale(), c.scale);
    EXPECT_FLOAT_EQ(Screen::height(), 960);
    EXPECT_FLOAT_EQ(Screen::cx(), c.width / 2);
    EXPECT_FLOAT_EQ(Screen::cy(), 480);
    EXPECT_FLOAT_EQ(Screen::right(), c.width);
    EXPECT_FLOAT_EQ(Screen::top(), 960);
    EXPECT_FLOAT_EQ(Screen::left(), 0);
    EXPECT_FLOAT_EQ(Screen::bottom(), 0);
  }
}

TEST(ScreenMetrics, AResizeKeepsCentredContentCentred) {
  AppHarness h;
  auto scene = std::make_shared<Scene>();
  auto centred = Node::create();
  // x = 360 is half of the starting width of 720. After each resize the node must again be at half
  // the width, 1080 / 2 = 540 and then 540 / 2 = 270, while y stays at 100.
  centred->setPosition(360, 100);
  scene->addChild(centred);
  h.run(scene);
  h.resizeWidth(1080);
  EXPECT_FLOAT_EQ(Screen::width(), 1080);
  EXPECT_FLOAT_EQ(centred->position().x, 540);
  EXPECT_FLOAT_EQ(centred->position().y, 100);
  EXPECT_EQ(scene->size(), (Size{1080, 960}));
  h.resizeWidth(540);
  EXPECT_FLOAT_EQ(centred->position().x, 270);
}

TEST(ScreenMetrics, ScenesMayPlaceEdgeControlsThemselves) {
  struct EdgeScene : Scene {
    float seenOldWidth = 0;
    Node::Ptr corner = Node::create();
    // The callback gets the old width, while Screen already reports the new one: 1080 - 40 = 1040.
    void onScreenResized(float oldWidth) override {
      seenOldWidth = oldWidth;
      corner->setPositionX(Screen::right() - 40);
    }
  };
  AppHarness h;
  auto scene = std::make_shared<EdgeScene>();
  scene->addChild(scene->corner);
  h.run(scene);
  h.resizeWidth(1080);
  EXPECT_FLOAT_EQ(scene->seenOldWidth, 720);
  EXPECT_FLOAT_EQ(scene->corner->position().x, 1040);
}

TEST(Window, StartExplainsAMissingDisplayInOneSentence) {
  // No window system at all (SDL would otherwise pick an invisible offscreen window), and a video
  // driver that cannot start.
  for (const char* driver : {"", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    // Clears what the previous round or an earlier test has set. These changes last for the whole
    // process, so the later window tests choose their own video driver.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    if (*driver) setenv("SDL_VIDEODRIVER", driver, 1);
    AppConfig config;
    Application app(config);
    try {
      app.start();
      ADD_FAILURE() << "start() should have thrown";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "No display found: set DISPLAY or run under a desktop session.");
    }
  }
}

TEST(Window, AnIdleScreenIsNotRedrawn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  AppConfig config;
  config.title = "t";
  config.windowWidth = 360;
  config.windowHeight = 480;
  Application app(config);
  app.start();
  EXPECT_FLOAT_EQ(Screen::scale(), 0.5f);
  auto scene = std::make_shared<Scene>();
  auto n = Node::create();
  scene->addChild(n);
  app.runScene(scene);
  // drawFrame returns whether it drew. The scene's first frame is due, passing time alone asks for
  // nothing, moving a node asks for a frame, and `true` forces one.
  EXPECT_TRUE(app.drawFrame());
  EXPECT_FALSE(app.drawFrame());  // nothing changed
  app.tick(0.1f);
  EXPECT_FALSE(app.drawFrame());
  n->setPosition(10, 10);
  EXPECT_TRUE(app.drawFrame());
  EXPECT_TRUE(app.drawFrame(true));
}

TEST(Window, DrawsInSoftwareUnlessThePlayerNamesAnotherDriver) {
  const struct {
    const char* wanted;  // SDL_RENDER_DRIVER, "" = not set
    const char* logged;  // a line the start must log
  } cases[] = {
      {"", "platform: renderer software"},
      {"software", "platform: renderer software"},
      {"no-such-driver", "platform: renderer no-such-driver: "},  // said why, then software
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (*c.wanted)
      setenv("SDL_RENDER_DRIVER", c.wanted, 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    // Declared outside the block below, so the list outlives the Application and also collects
    // lines logged while it shuts down.
    std::vector<std::string> log;
    Log::setSink([&](const std::string& line) { log.push_back(line); });
    AppConfig config;
    config.debugLevel = 2;
    config.windowWidth = 360;
    config.windowHeight = 480;
    {
      Application app(config);
      app.start();
      EXPECT_TRUE(app.drawFrame(true));
    }
    // The sink and the debug level belong to Log and not to the Application, so they are put back
    // by hand. The sink also refers to `log`, which ends with this round.
    Log::setSink({});
    Log::setDebugLevel(1);
    // Matches the start of a line only, so the reason after "no-such-driver: " may have any
    // wording.
    auto logged = [&](const std::string& text) {
      for (const auto& line : log)
        if (line.rfind(text, 0) == 0) return true;
      return false;
    };
    EXPECT_TRUE(logged(c.logged)) << testing::PrintToString(log);
    // Holds for each row: a driver that cannot be used is logged first, and the software renderer
    // still has to follow.
    EXPECT_TRUE(logged("platform: renderer software")) << testing::PrintToString(log);
  }
  unsetenv("SDL_RENDER_DRIVER");
}

TEST(Window, WorkForAfterTheFirstFrameWaitsForItAndRunsOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  AppConfig config;
  config.windowWidth = 360;
  config.windowHeight = 480;
  Application app(config);
  app.start();
  app.runScene(std::make_shared<Scene>());
  int runs = 0;
  app.afterFirstFrame([&] { ++runs; });
  // A tick without a drawn frame must not release the work.
  app.tick(0.1f);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(app.drawFrame(true));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(app.drawFrame(true));
  EXPECT_EQ(runs, 1);
  // Adds 10 instead of 1, so 11 proves that this callback ran once and that the first one did not
  // run again.
  app.afterFirstFrame([&] { runs += 10; });  // the first frame is long shown: at once
  EXPECT_EQ(runs, 11);
}
