// The spend confirmation of a leisure activity: shows its text and, on OK, has the module that
// asked carry the activity out.
#pragma once
#include <string>

class Stage;

class QuedingxiaofeiDialog {
 public:
  // What the leisure dialog hands over: the module's processByIndex.
  using Process = void (*)(int index);

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage, const std::string& text, Process YuleDialog, int index);
};
