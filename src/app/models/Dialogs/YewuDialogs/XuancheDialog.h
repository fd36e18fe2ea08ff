// The car list.
#pragma once
#include "platform/Node.h"

// A forward declaration is enough, because show only takes the stage by reference and nothing here
// looks inside it.
class Stage;

class XuancheDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
  static void updateYimaiImage();
  static void initChooseMark(const platform::Node::Ptr& node);
  static void hideAllChooseMark();
  static void setChooseMarkShow_I(int index);
};
