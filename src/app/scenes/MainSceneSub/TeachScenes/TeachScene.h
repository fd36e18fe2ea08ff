// The tutorial's entry: step 1 over the main screen, with tutorial mode on.
#pragma once

class Stage;

class TeachScene {
 public:
  // Always starts at step 1 (no saved progress) and leaves the run state alone; puts the bottom
  // bar into its start state.
  static void show(Stage& stage);
};
