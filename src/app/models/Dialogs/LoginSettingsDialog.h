// The title screen's settings: the music and sound switches and a close button.
#pragma once
#include <string>

class Stage;

class LoginSettingsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // `text` is not used.
  static void show(Stage& stage, const std::string& text = "");
  static void updateSoundMusciButtons();
};
