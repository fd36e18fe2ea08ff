// The main screen's settings, open in every state of the main screen: the music and sound
// switches, a close button, and the buttons that end or restart the run, replay the tutorial, and
// open the achievements and the list of other games.
#pragma once
#include <string>

class Stage;

class SettingsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // `text` is not used.
  static void show(Stage& stage, const std::string& text = "");
  static void updateSoundMusciButtons();
};
