// The larger message box, for longer refusal texts; a second message while one is open is dropped.
#pragma once
#include <string>

class Stage;

class ErrorBigDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage, const std::string& text);
};
