// Message box for refusals; a second message while one is open is dropped.
#pragma once
#include <string>

class Stage;

class ErrorDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage, const std::string& text);
};
