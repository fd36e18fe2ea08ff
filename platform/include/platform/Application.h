// The one application object: window, event loop, running scene, clock and screen metrics.
//
// Scenes are registered by name and entered with enterScene (optionally with a real cross-fade).
// The clock drives every node schedule. Every exception that escapes an event handler, a schedule
// or a scene factory is caught at the loop and handed to the error hook; the game keeps running.
//
// Screen metrics follow fixed-height scaling: the 960-unit design height fills the window's
// height; the visible width is window width / scale and may be more or less than 720.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace platform {

struct AppConfig {
  std::string title = "";
  float designWidth = 720;
  float designHeight = 960;
  // Window size in pixels; 0 = choose one that fits the desktop (portrait, 3:4).
  int windowWidth = 0;
  int windowHeight = 0;
  bool headless = false;   // no window, no GPU; logic and offscreen rendering only
  bool showFps = false;
  int debugLevel = 1;      // verbose platform traces only above 1
};

struct Screen {
  // All in design units.
  static float width();   // visible width
  static float height();  // always the design height
  static float cx();
  static float cy();
  static float left();    // 0
  static float right();   // width()
  static float top();     // height()
  static float bottom();  // 0
  static float scale();   // window pixels per design unit
};

class Application {
 public:
  using SceneFactory = std::function<Scene::Ptr(const nlohmann::json& args)>;
  using ErrorHook = std::function<void(const std::string& message, const std::string& stackTrace)>;

  explicit Application(AppConfig config);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The process-wide application object (the last one constructed), or nullptr.
  static Application* instance();

  // Opens the window (or sets up headless). Throws std::runtime_error with one clear sentence
  // when no display can be opened.
  void start();
  // Runs the event loop until quit() or the window closes; returns the exit code.
  int runLoop();
  void quit();

  void registerScene(const std::string& name, SceneFactory factory);
  // Replaces the running scene by the one of that name. transition "" = at once,
  // "crossFade" = the old scene fades out while the new one fades in over `seconds`.
  void enterScene(const std::string& name, const nlohmann::json& args = {},
                  const std::string& transition = "", float seconds = 0);
  // Runs a scene object directly (tests and tools).
  void runScene(const Scene::Ptr& scene, const std::string& transition = "", float seconds = 0);
  Scene::Ptr runningScene() const;
  bool inTransition() const;
  // The scene fading out during a cross-fade (nullptr otherwise); it no longer runs.
  Scene::Ptr outgoingScene() const;

  // The error hook; the default writes to the log a line of 40 dashes, "error: " + message,
  // an empty line, the stack trace and the dashes again.
  void setErrorHook(ErrorHook hook);
  // Runs fn, sending any exception to the error hook (the loop does this for every handler).
  void guarded(const std::function<void()>& fn);

  // Advances the clock by dt seconds: schedules, delayed calls, transitions, armatures.
  void tick(float dt);
  // Draws one frame if something changed (or `force`). Returns whether it drew.
  bool drawFrame(bool force = false);
  // Renders the running scene offscreen and writes a PNG (headless included).
  bool saveScreenshot(const std::string& pngPath);

  // Window size changed (also called by the loop on SDL window events).
  void resize(int pixelWidth, int pixelHeight);
  // Runs fn once the first frame is on screen (at once when it already is): work that the
  // first frame does not need waits for it.
  void afterFirstFrame(std::function<void()> fn);
  // Sets the window's icon from a picture under the resource search paths (no-op headless);
  // before the first frame it is only remembered, and set once that frame is shown.
  void setWindowIcon(const std::string& path);

  // Feed input as the event loop does, in scene coordinates (tests and tools).
  void touchBegan(Vec2 p, int id = 0);
  void touchMoved(Vec2 p, int id = 0);
  void touchEnded(Vec2 p, int id = 0);
  // The nodes holding touch `id` right now (between touchBegan and touchEnded).
  std::vector<Node::Ptr> touchClaimants(int id = 0) const;
  // Keyboard input for the focused EditBox: typed text, Backspace, Return.
  void textInput(const std::string& utf8);
  void keyBackspace();
  void keyReturn();

  const AppConfig& config() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
