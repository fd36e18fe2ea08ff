/*
 * Owns the window, the frame loop and the scene switches, and stands between SDL and the node
 * tree. Each pass of the loop turns waiting SDL events into touches, text and scrolling, then
 * advances the scheduler and any cross-fade, then draws a frame if something marked the screen
 * dirty. Game callbacks started from here run through guarded(), so an exception is reported and
 * the loop goes on. The screen metrics are shared by the whole process and must be updated before
 * scenes are sized or drawn. With the headless setting there is no window and no draw context, yet
 * scenes, timers, touches and screenshots still work.
 */
#include "platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "ErrorReport.h"
#include "LayerCache.h"
#include "NodeTreeAccess.h"
#include "Scheduler.h"
#include "SdlRenderer.h"
#include "TouchDispatcher.h"
#include "platform/Audio.h"
#include "platform/EditBox.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/ScrollView.h"

namespace platform {
namespace {

// The visible area in design units, and the pixels per design unit. The height stays fixed while
// the width follows the window's shape.
struct Metrics {
  float designHeight = 960;
  float width = 720;
  float scale = 1;
};
Metrics gMetrics;

void updateMetrics(int pixelWidth, int pixelHeight) {
  // A size of zero keeps the last good metrics; a zero height would make the scale 0 and the width
  // a division by it.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  // Only the height sets the scale: a 1920 x 1080 window at design height 960 gives scale 1.125
  // and a width of about 1706.7 units.
  gMetrics.scale = pixelHeight / gMetrics.designHeight;
  gMetrics.width = pixelWidth / gMetrics.scale;
}

Application* gInstance = nullptr;

// Whether a window system can be reached: an X display, a Wayland socket, or a platform whose
// SDL port always has a screen.
bool desktopSessionLikely() {
#if defined(__linux__) && !defined(__ANDROID__)
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
  };
  if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // The error_code overload keeps exists() from throwing on an unreadable folder; such a folder
  // simply counts as no session.
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ec);
#else
  return true;
#endif
}

// The game draws in software unless the player names another SDL render driver in
// SDL_RENDER_DRIVER: its frames cost about a millisecond there, while an OpenGL context on a
// machine without a GPU costs tens of megabytes, dozens of threads and most of a core.
struct RendererChoice {
  bool software = true;
  Uint32 windowFlags = 0;  // a GL driver gets a GL window at once instead of SDL re-creating it
};

RendererChoice chooseRenderer() {
  const char* wanted = std::getenv("SDL_RENDER_DRIVER");
  // An unset or empty variable gives the same defaults as "software" in any letter case: software
  // drawing and no extra window flags.
  if (!wanted || !*wanted || SDL_strcasecmp(wanted, "software") == 0) return {};
  // SDL itself would take any driver for a name it does not know: OpenGL, most likely.
  bool known = false;
  for (int i = 0; i < SDL_GetNumRenderDrivers() && !known; ++i) {
    SDL_RendererInfo info{};
    known = SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcasecmp(info.name, wanted) == 0;
  }
  if (!known) {
    Log::print(std::string("platform: renderer ") + wanted + ": SDL has no such render driver; drawing in software");
    return {};
  }
  // Comparing only the first six letters takes in "opengles" and "opengles2" along with "opengl".
  const bool gl = SDL_strncasecmp(wanted, "opengl", 6) == 0;
  return {false, gl ? static_cast<Uint32>(SDL_WINDOW_OPENGL) : 0u};
}

// The frame period and the longest sleep of an idle loop, then the largest step one tick may take
// and the seconds between forced redraws of the FPS display.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kIdleWaitMs = 1000;
constexpr float kMaxTickSeconds = 5;
constexpr float kFpsRefresh = 0.5f;

}  // namespace

float Screen::width() { return gMetrics.width; }
float Screen::height() { return gMetrics.designHeight; }
float Screen::cx() { return gMetrics.width / 2; }
float Screen::cy() { return gMetrics.designHeight / 2; }
float Screen::left() { return 0; }
float Screen::right() { return gMetrics.width; }
float Screen::top() { return gMetrics.designHeight; }
float Screen::bottom() { return 0; }
float Screen::scale() { return gMetrics.scale; }

struct Application::Impl {
  AppConfig config;
  std::map<std::string, SceneFactory> factories;
  Scene::Ptr running;
  // The scene fading out, set only during a cross-fade; its being non-null is what inTransition()
  // reports. It has already left the running tree and is kept just to be drawn.
  Scene::Ptr outgoing;
  float fadeElapsed = 0;
  float fadeSeconds = 0;
  ErrorHook errorHook;
  bool quitRequested = false;
  // Set early in start() and taken back on each failure there, so that a failed start can be tried
  // again.
  bool started = false;
  // Whether the destructor has to shut SDL video down; the failure paths in start() that do so
  // themselves leave it false.
  bool sdlVideo = false;

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The context and the layer cache work on the renderer above, so both must be destroyed before
  // it.
  std::unique_ptr<SdlRenderContext> context;
  std::unique_ptr<LayerCache> layers;
  SDL_Texture* fadeTarget = nullptr;  // the incoming scene of a cross-fade, drawn off screen
  int fadeTargetW = 0, fadeTargetH = 0;

  bool framePresented = false;
  std::vector<std::function<void()>> afterFirstFrame;

  // Performance counter value of the last drawn frame, in counter ticks rather than seconds.
  Uint64 lastFrameTicks = 0;
  int framesThisSecond = 0;
  int fps = 0;
  Uint64 fpsSince = 0;

  // A fade without a length counts as finished, which also avoids dividing by zero.
  float fadeProgress() const { return fadeSeconds > 0 ? std::clamp(fadeElapsed / fadeSeconds, 0.0f, 1.0f) : 1; }

  void resizeScenes() {
    Size s{Screen::width(), Screen::height()};
    if (running) running->setSize(s);
    if (outgoing) outgoing->setSize(s);
  }

  // Draws the running scene (and a fading one) through ctx onto the renderer's current target.
  // With `layers`, the layers of the running scene that did not change come from their kept picture.
  void render(SdlRenderContext& ctx, SDL_Texture*& target, int& targetW, int& targetH, LayerCache* layers) {
    SDL_Renderer* r = ctx.renderer();
    // Kept layers are used only for a steady scene. During a fade they are released and everything
    // is drawn directly.
    if (layers && running && !outgoing) {
      layers->draw(*running, ctx);
      return;
    }
    if (layers) layers->release();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (outgoing) {
      drawTree(*outgoing, ctx);
      float t = fadeProgress();
      if (running && SDL_RenderTargetSupported(r)) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        // The texture is reused from frame to frame and made anew when the output size changes. If
        // creation fails, target stays null, so this frame takes the node-by-node fade below and
        // the next one tries again.
        if (!target || targetW != w || targetH != h) {
          if (target) SDL_DestroyTexture(target);
          target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
          targetW = w;
          targetH = h;
        }
        if (target) {
          // The new scene is first drawn opaque into its own texture and then blended as one
          // picture. Fading its nodes separately would let overlapping nodes show through one
          // another.
          SDL_Texture* previous = SDL_GetRenderTarget(r);
          SDL_SetRenderTarget(r, target);
          SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
          SDL_RenderClear(r);
          drawTree(*running, ctx);
          // Whatever target was set before must be back before the copy, or the texture would be
          // copied onto itself.
          SDL_SetRenderTarget(r, previous);
          SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
          // The old scene stays at full strength beneath while the new one gains alpha: a quarter
          // of the way through, 0.25 * 255 = 63.75 rounds to 64.
          SDL_SetTextureAlphaMod(target, static_cast<Uint8>(std::lround(t * 255)));
          SDL_RenderCopy(r, target, nullptr, nullptr);
          return;
        }
      }
      // Without render targets the new scene's nodes fade in one by one.
      ctx.setTreeOpacity(t);
      if (running) drawTree(*running, ctx);
      // The factor stays in the context, so it must go back to 1 before anything else is drawn,
      // such as the FPS display.
      ctx.setTreeOpacity(1);
      return;
    }
    if (running) drawTree(*running, ctx);
  }

  // The off-screen picture of a cross-fade is as large as the window: it goes with the fade.
  void releaseFadeTargetAfterFade() {
    if (outgoing || !fadeTarget) return;
    SDL_DestroyTexture(fadeTarget);
    fadeTarget = nullptr;
    fadeTargetW = fadeTargetH = 0;
  }

  void drawFps(SdlRenderContext& ctx) {
    // Clears the box and opacity left by the last node drawn, so that a faded node does not dim
    // the counter.
    ctx.setCurrentNode({}, 1);
    std::string text = "FPS " + std::to_string(fps);
    ctx.fillRect({0, Screen::height() - 28, 100, 28}, Color{0, 0, 0, 160}, 1);
    ctx.drawText(text, "", 18, Color{255, 255, 255, 255}, 0, {6, Screen::height() - 28, 94, 28}, 1);
  }
};

Application::Application(AppConfig config) : impl_(std::make_unique<Impl>()) {
  impl_->config = std::move(config);
  gInstance = this;
  Log::setDebugLevel(impl_->config.debugLevel);
  // The metrics are set before any window exists, so scenes and layouts can be sized in a headless
  // run. A missing design height falls back to 960.
  gMetrics.designHeight = impl_->config.designHeight > 0 ? impl_->config.designHeight : 960;
  int w = impl_->config.windowWidth > 0 ? impl_->config.windowWidth
                                        : static_cast<int>(std::lround(impl_->config.designWidth));
  int h = impl_->config.windowHeight > 0 ? impl_->config.windowHeight
                                         : static_cast<int>(std::lround(gMetrics.designHeight));
  updateMetrics(w, h);
  // The dispatcher keeps a function that captures this object, which is why the destructor resets
  // it first.
  TouchDispatcher::setGuard([this](const std::function<void()>& fn) { guarded(fn); });
}

Application::~Application() {
  TouchDispatcher::reset();
  if (impl_->running) {
    // This extra reference keeps the scene alive while its exit handlers run, even if one of them
    // changes the running scene.
    auto scene = impl_->running;
    guarded([&] { NodeTreeAccess::exit(*scene); });
  }
  // The order matters from here on: the scenes go first, then the texture, layers and context that
  // depend on the renderer, then the renderer, its window and at last the video subsystem.
  impl_->running.reset();
  impl_->outgoing.reset();
  if (impl_->fadeTarget) SDL_DestroyTexture(impl_->fadeTarget);
  impl_->layers.reset();
  impl_->context.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  shutdownMediaLibraries();
  if (impl_->sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // A later Application may have taken over the pointer; then it is left alone.
  if (gInstance == this) gInstance = nullptr;
}

Application* Application::instance() { return gInstance; }
const AppConfig& Application::config() const { return impl_->config; }

void Application::start() {
  if (impl_->started) return;
  impl_->started = true;
  // A headless start counts as started but makes no context, so drawFrame() returns false from
  // then on.
  if (impl_->config.headless) {
    Log::debug("platform: headless start");
    return;
  }
  const std::string noDisplay = "No display found: set DISPLAY or run under a desktop session.";
  // Unless a driver was asked for, SDL would fall back to an invisible offscreen window.
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  const bool explicitDriver = wanted && *wanted;
  if (!explicitDriver && !desktopSessionLikely()) {
    impl_->started = false;
    throw std::runtime_error(noDisplay);
  }
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    impl_->started = false;
    Log::debug(std::string("platform: SDL video: ") + SDL_GetError());
    throw std::runtime_error(noDisplay);
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL can still end up on an invisible driver although a session seemed likely. That is accepted
  // only when the variable asked for a driver.
  if (!explicitDriver && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    impl_->started = false;
    throw std::runtime_error(noDisplay);
  }
  Log::debug("platform: video driver " + driver);
  impl_->sdlVideo = true;
  int w = impl_->config.windowWidth, h = impl_->config.windowHeight;
  // If either dimension is missing, both are replaced: at most 90% of the usable height, in a 3:4
  // shape. A usable height of 768 gives 691, hence 518 x 691; one of 1080 allows 972, so the
  // design height of 960 wins and gives 720 x 960.
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    int usableHeight = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h : 1080;
    h = std::min(static_cast<int>(gMetrics.designHeight), static_cast<int>(usableHeight * 0.9));
    w = h * 3 / 4;
  }
  const RendererChoice choice = chooseRenderer();
  if (choice.software) {
    // Without this SDL would put the software renderer's frames into a window texture of an
    // OpenGL renderer, which is the cost we are avoiding.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  impl_->window = SDL_CreateWindow(impl_->config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | choice.windowFlags);
  if (!impl_->window) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    impl_->sdlVideo = false;
    impl_->started = false;
    Log::debug("platform: window: " + why);
    throw std::runtime_error("The game window could not be opened: " + why);
  }
  // An asked-for driver is picked by SDL itself from the same variable.
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, choice.software ? SDL_RENDERER_SOFTWARE : 0);
  // Reached when the driver named in the variable exists but cannot be started here. The variable
  // is certainly set at this point, since chooseRenderer() leaves software drawing only for a
  // named driver.
  if (!impl_->renderer && !choice.software) {
    Log::print(std::string("platform: renderer ") + std::getenv("SDL_RENDER_DRIVER") + ": " + SDL_GetError() +
               "; drawing in software");
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl_->renderer) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    impl_->sdlVideo = false;
    impl_->started = false;
    throw std::runtime_error("No renderer is available for the game window: " + why);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name)
    Log::debug(std::string("platform: renderer ") + info.name);
  SDL_SetWindowMinimumSize(impl_->window, 240, 320);
  int pw = 0, ph = 0;
  // The output size is in pixels and can exceed the requested window size on a high-density
  // display. It must reach the metrics before the context is built with their scale.
  SDL_GetRendererOutputSize(impl_->renderer, &pw, &ph);
  resize(pw, ph);
  impl_->context = std::make_unique<SdlRenderContext>(impl_->renderer, Screen::scale(), Screen::height());
  impl_->layers = std::make_unique<LayerCache>(impl_->renderer, SDL_GetWindowPixelFormat(impl_->window));
  SDL_StopTextInput();  // only an edit box being edited takes text
  Node::markDirty();
}

// The loop looks at this flag once per pass, so the current pass still ticks and draws. runLoop()
// clears it on entry, so a request made earlier has no effect.
void Application::quit() { impl_->quitRequested = true; }

namespace {

// Mouse positions come in window units, not pixels, so they are scaled by the window size, and y
// is flipped to grow upwards. In a 360 x 480 window showing 720 x 960 units, (90, 120) becomes
// (180, 720).
Vec2 windowToScene(SDL_Window* window, int x, int y) {
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  return {x * Screen::width() / std::max(1, w), Screen::height() - y * Screen::height() / std::max(1, h)};
}

// The topmost visible scroll view under p.
ScrollView* scrollViewAt(const Node::Ptr& node, Vec2 p) {
  // A hidden node rules out its whole subtree.
  if (!node->isVisible()) return nullptr;
  const auto& kids = node->children();
  // Children are sorted bottom to top, so going backwards meets the topmost first. They are asked
  // before the node itself, so an inner scroll view wins over the one around it.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto* found = scrollViewAt(*it, p)) return found;
  auto* sv = dynamic_cast<ScrollView*>(node.get());
  return sv && sv->isTouchEnabled() && sv->hitTest(p) ? sv : nullptr;
}

}  // namespace

int Application::runLoop() {
  if (!impl_->started) start();
  impl_->quitRequested = false;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool mouseDown = false;
  while (!impl_->quitRequested) {
    if (impl_->config.headless) {
      // There are no events to wait for, so the loop just paces itself at about 60 passes a
      // second.
      SDL_Delay(static_cast<Uint32>(kFrameSeconds * 1000));
    } else {
      // Sleep until an event or the next thing due: an idle screen costs next to no CPU.
      float sinceFrame = static_cast<float>(SDL_GetPerformanceCounter() - impl_->lastFrameTicks) / freq;
      int frameWait = std::max(0, static_cast<int>((kFrameSeconds - sinceFrame) * 1000));
      // The clock moves on at most once a display frame, also while nothing is drawn (an
      // animation that waits for its picture to change): else the loop would spin.
      float sinceTick = static_cast<float>(SDL_GetPerformanceCounter() - last) / freq;
      // Rounded up, since waking a fraction of a millisecond early would cost an extra pass.
      int tickWait = std::max(0, static_cast<int>(std::ceil((kFrameSeconds - sinceTick) * 1000)));
      float due = Scheduler::secondsToNextDue();
      int timeout = kIdleWaitMs;
      // With a redraw pending the loop waits only for the next frame slot. Otherwise it sleeps
      // until the next timer, and for kIdleWaitMs at most. A negative due time means that no timer
      // is waiting.
      if (inTransition() || NodeTreeAccess::isDirty())
        timeout = std::max(frameWait, tickWait);
      else if (due >= 0)
        timeout = std::min(kIdleWaitMs, std::max(tickWait, static_cast<int>(std::ceil(due * 1000))));
      if (impl_->config.showFps)
        timeout = std::min(timeout, std::max(frameWait, static_cast<int>((kFpsRefresh - sinceFrame) * 1000)));
      SDL_Event e;
      // Only the first event is waited for; the rest of the queue is drained by polling, so a
      // burst of mouse moves leads to one tick and one frame.
      bool have = SDL_WaitEventTimeout(&e, timeout) != 0;
      while (have) {
        switch (e.type) {
          case SDL_QUIT:
            impl_->quitRequested = true;
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
              int pw = 0, ph = 0;
              SDL_GetRendererOutputSize(impl_->renderer, &pw, &ph);
              resize(pw, ph);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
              Node::markDirty();
            }
            break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
              mouseDown = true;
              touchBegan(windowToScene(impl_->window, e.button.x, e.button.y));
            }
            break;
          case SDL_MOUSEMOTION:
            // Without a pressed button the mouse is no finger, so plain hovering sends nothing.
            if (mouseDown) touchMoved(windowToScene(impl_->window, e.motion.x, e.motion.y));
            break;
          case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen by this loop is ignored.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
              mouseDown = false;
              touchEnded(windowToScene(impl_->window, e.button.x, e.button.y));
            }
            break;
          case SDL_MOUSEWHEEL: {
            if (inTransition() || !impl_->running) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            if (auto* sv = scrollViewAt(impl_->running, windowToScene(impl_->window, mx, my))) {
              constexpr float kWheelStep = 40;
              Vec2 o = sv->scrollOffset();
              // Turning the wheel up lowers the offset, towards the top: one notch moves an offset
              // of 100 to 60. The scroll view clamps the result to its range.
              sv->setScrollOffset({o.x - e.wheel.preciseX * kWheelStep, o.y - e.wheel.preciseY * kWheelStep});
            }
            break;
          }
          case SDL_TEXTINPUT:
            textInput(e.text.text);
            break;
          case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) keyBackspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) keyReturn();
            break;
          default:
            break;
        }
        have = SDL_PollEvent(&e) != 0;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // A pause longer than this (a debugger, a suspended machine) does not fast-forward the game.
    float dt = std::min(kMaxTickSeconds, static_cast<float>(now - last) / freq);
    last = now;
    tick(dt);
    // The forced draw keeps the FPS display fresh on a screen where nothing else changes.
    drawFrame(impl_->config.showFps && static_cast<float>(now - impl_->lastFrameTicks) / freq >= kFpsRefresh);
    Audio::takeOpenedBackend();  // a device opened in the background, taken over past the frame
  }
  return 0;
}

void Application::registerScene(const std::string& name, SceneFactory factory) {
  // Registering a name again replaces its factory.
  impl_->factories[name] = std::move(factory);
}

void Application::enterScene(const std::string& name, const nlohmann::json& args, const std::string& transition,
                             float seconds) {
  auto it = impl_->factories.find(name);
  if (it == impl_->factories.end()) {
    Log::print("enterScene: no scene named \"" + name + "\"");
    return;
  }
  Scene::Ptr scene;
  // Calling a copy keeps the factory alive while it runs, even if it registers another one under
  // its own name.
  SceneFactory factory = it->second;
  guarded([&] { scene = factory(args); });
  // Covers both a factory that threw, which guarded() has already reported, and one that returned
  // nothing. The current scene stays.
  if (!scene) {
    Log::print("enterScene: the scene \"" + name + "\" could not be made");
    return;
  }
  runScene(scene, transition, seconds);
}

void Application::runScene(const Scene::Ptr& scene, const std::string& transition, float seconds) {
  if (!scene) {
    Log::print("runScene: no scene given");
    return;
  }
  if (scene == impl_->running) return;
  bool fade = transition == "crossFade";
  if (!transition.empty() && !fade) Log::print("runScene: unknown transition \"" + transition + "\"; changed at once");
  // Touches are cancelled while the old scene is still the running one, before any of its exit
  // handlers.
  TouchDispatcher::cancelAll();
  impl_->outgoing.reset();  // a fade in progress ends at once
  Scene::Ptr old = impl_->running;
  // The new scene is already the running one when the old scene's exit handlers are called, so
  // runningScene() gives them the new one.
  impl_->running = scene;
  scene->setSize({Screen::width(), Screen::height()});
  if (old) {
    guarded([&] { old->onExitScene(); });
    guarded([&] { NodeTreeAccess::exit(*old); });
    // Without an old scene there is nothing to fade from, so the very first scene appears at once
    // whatever the transition.
    if (fade && seconds > 0) {
      impl_->outgoing = old;
      impl_->fadeElapsed = 0;
      impl_->fadeSeconds = seconds;
    }
  }
  guarded([&] { NodeTreeAccess::enter(*scene); });
  // Entering the tree can run game code that switches scenes again. In that case this scene is no
  // longer the running one and its onEnterScene() is skipped.
  if (impl_->running == scene) guarded([&] { scene->onEnterScene(); });
  Node::markDirty();
}

Scene::Ptr Application::runningScene() const { return impl_->running; }
bool Application::inTransition() const { return impl_->outgoing != nullptr; }
Scene::Ptr Application::outgoingScene() const { return impl_->outgoing; }

void Application::setErrorHook(ErrorHook hook) { impl_->errorHook = std::move(hook); }

// Nothing thrown by fn gets past this method. The report has its own try block, because the error
// hook may throw as well; then only the message is logged.
void Application::guarded(const std::function<void()>& fn) {
  std::string message, trace;
  try {
    fn();
    return;
  } catch (const std::exception& e) {
    message = e.what();
    trace = thrownStackTrace();
  } catch (...) {
    message = "unknown exception";
    trace = thrownStackTrace();
  }
  try {
    if (impl_->errorHook)
      impl_->errorHook(message, trace);
    else
      logErrorReport(message, trace);
  } catch (...) {
    Log::print("error: the error hook failed while reporting: " + message);
  }
}

void Application::tick(float dt) {
  // Written as a negation so that NaN becomes 0 along with negative steps.
  if (!(dt > 0)) dt = 0;
  if (impl_->outgoing) {
    impl_->fadeElapsed += dt;
    // Dropping the old scene ends the transition, and touches are taken again. The dirty mark that
    // follows brings one more frame, with the new scene alone, after which the fade texture is
    // released.
    if (impl_->fadeElapsed >= impl_->fadeSeconds) impl_->outgoing.reset();
    Node::markDirty();
  }
  Scheduler::tick(dt, [this](const std::function<void()>& fn) { guarded(fn); });
}

bool Application::drawFrame(bool force) {
  // The mark is taken before drawing, so a change made while drawing counts towards the next
  // frame. It is also cleared when there is no context to draw with.
  bool dirty = NodeTreeAccess::takeDirty();
  if (!impl_->context || (!force && !dirty)) return false;
  Uint64 now = SDL_GetPerformanceCounter();
  impl_->lastFrameTicks = now;
  guarded([&] {
    impl_->render(*impl_->context, impl_->fadeTarget, impl_->fadeTargetW, impl_->fadeTargetH, impl_->layers.get());
    if (impl_->config.showFps) impl_->drawFps(*impl_->context);
  });
  // Stands outside the guarded block, so the frame is closed and presented even when a node's
  // draw() threw.
  impl_->context->endFrame();
  impl_->releaseFadeTargetAfterFade();
  SDL_RenderPresent(impl_->renderer);
  if (!impl_->framePresented) {
    impl_->framePresented = true;
    // The flag is set and the list emptied before the calls, so a callback that adds another has
    // it run at once instead of changing the list being walked.
    for (auto& fn : std::exchange(impl_->afterFirstFrame, {})) guarded(fn);
  }
  ++impl_->framesThisSecond;
  // Counts drawn frames only, over a span of at least one second, so an idle screen shows a low
  // number. A new value appears with the next frame drawn.
  if (now - impl_->fpsSince >= SDL_GetPerformanceFrequency()) {
    impl_->fps = impl_->framesThisSecond;
    impl_->framesThisSecond = 0;
    impl_->fpsSince = now;
  }
  return true;
}

// Draws the current state, a running fade included, with a software renderer of its own, so it
// needs no window. No layer cache is passed, so the whole tree is drawn afresh.
bool Application::saveScreenshot(const std::string& pngPath) {
  int w = std::max(1, static_cast<int>(std::lround(Screen::width() * Screen::scale())));
  int h = std::max(1, static_cast<int>(std::lround(Screen::height() * Screen::scale())));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::print(std::string("screenshot: no surface: ") + SDL_GetError());
    return false;
  }
  bool ok = false;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner block ends the context's life before its renderer is destroyed.
      SdlRenderContext ctx(r, Screen::scale(), Screen::height());
      SDL_Texture* target = nullptr;
      int tw = 0, th = 0;
      guarded([&] { impl_->render(ctx, target, tw, th, nullptr); });
      // SDL may hold drawing commands back; presenting carries them out, so the surface is
      // complete before it is saved.
      SDL_RenderPresent(r);
      if (target) SDL_DestroyTexture(target);
    }
    SDL_DestroyRenderer(r);
    initMediaLibraries();
    ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::print("screenshot: cannot write " + pngPath + ": " + IMG_GetError());
  } else {
    Log::print(std::string("screenshot: no software renderer: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return ok;
}

void Application::resize(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  float oldWidth = Screen::width();
  updateMetrics(pixelWidth, pixelHeight);
  if (impl_->context) impl_->context->setScale(Screen::scale());
  impl_->resizeScenes();
  // Only a change of shape reaches the scene: going from 720 x 960 to 1440 x 1920 doubles the
  // scale but leaves the width at 720.
  if (impl_->running && Screen::width() != oldWidth) {
    auto scene = impl_->running;
    guarded([&] { scene->onScreenResized(oldWidth); });
  }
  Node::markDirty();
}

void Application::touchBegan(Vec2 p, int id) {
  if (!impl_->running || inTransition()) return;
  // A touch outside the box being edited ends the editing before the touch is dispatched, so
  // whatever it hits already sees the finished text.
  if (auto box = EditBox::focused(); box && !box->hitTest(p)) guarded([&] { box->endEditing(); });
  TouchDispatcher::began(impl_->running, p, id);
}

void Application::touchMoved(Vec2 p, int id) {
  // Moves and ends are dropped during a fade as well; runScene() has already cancelled the touches
  // that were down when it began.
  if (inTransition()) return;
  TouchDispatcher::moved(p, id);
}

void Application::touchEnded(Vec2 p, int id) {
  if (inTransition()) return;
  TouchDispatcher::ended(p, id);
}

std::vector<Node::Ptr> Application::touchClaimants(int id) const { return TouchDispatcher::claimants(id); }

void Application::textInput(const std::string& utf8) {
  // Typed text is dropped when no box is being edited; the two key handlers below do the same.
  if (auto box = EditBox::focused()) guarded([&] { box->insertText(utf8); });
}

void Application::keyBackspace() {
  if (auto box = EditBox::focused()) guarded([&] { box->deleteBackward(); });
}

void Application::keyReturn() {
  if (auto box = EditBox::focused()) guarded([&] { box->returnPressed(); });
}

void Application::afterFirstFrame(std::function<void()> fn) {
  if (impl_->framePresented)
    guarded(fn);
  else
    impl_->afterFirstFrame.push_back(std::move(fn));
}

void Application::setWindowIcon(const std::string& path) {
  // Before start() and in a headless run there is no window, and the call does nothing.
  if (!impl_->window) return;
  // Decoding the icon would stand before the first frame; it is set right after it instead.
  if (!impl_->framePresented) {
    // The path is captured by value because the call runs later. By then framePresented is true,
    // so the second call goes on to load the icon instead of queueing itself again.
    afterFirstFrame([this, path] { setWindowIcon(path); });
    return;
  }
  auto full = FileUtils::fullPath(path);
  if (!full) return;
  if (SDL_Surface* icon = IMG_Load(full->c_str())) {
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
  } else {
    Log::print("platform: window icon " + path + ": " + IMG_GetError());
  }
}

}  // namespace platform
