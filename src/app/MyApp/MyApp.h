// The application object: brings up the save file, then runs the game from the title screen.
#pragma once
#include <string>

#include "platform/Application.h"

class MyApp : public platform::Application {
 public:
  // The window and screen settings of the game (design size, debug level, no FPS display).
  // Width and height 0 let the platform pick a window that fits the desktop.
  static platform::AppConfig gameConfig(bool headless = false, int windowWidth = 0, int windowHeight = 0);

  // The base, then the save file (every saved record into its model), then the SDK aggregator.
  explicit MyApp(platform::AppConfig config = gameConfig());

  // Opens the window (std::runtime_error with one sentence when there is no display), turns on
  // the sound device, launches the game and runs the event loop; returns the exit code.
  int run();
  // What run() does between opening the window and the event loop: seeds the generator from
  // the clock, adds "res/" to the search path, preloads the music and the effects, registers
  // the scenes and enters the title screen without a transition.
  void launch();

  // Registers the game's scenes by name on an application (also used by tests and tools).
  static void registerScenes(platform::Application& app);

  // The folder "res/": beside the executable, else in the current folder, else in the source tree.
  static std::string resourceFolder();

 private:
  void initGameState();
  void initSdkAgent();
};
