// The purchase confirmation of a house, car or date tier: the one place where this run's goals,
// the ever-bought flags and the achievement counts change. Offers to end the run at once when
// the purchase completes all three goals.
#pragma once
#include <string>

#include "platform/Label.h"
#include "platform/Node.h"

class Stage;

class QuedingDialog {
 public:
  static constexpr const char* DATE_PICTURE = "image/MainScene/QuedingDialog/dialog_4_zhai_ai_quedingyuehui.png";
  static constexpr const char* DATE_CAPTION = "你确定要约会";
  static constexpr const char* TOTAL_MONEY_PREFIX = "可用资金:";

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // selectedType: "fangzi", "chezi" or "meizi"; button: the list's button of tier `index`;
  // total_money_label may be null; dialog: the list's updateYimaiImage.
  static void show(Stage& stage, const std::string& selectedType, int index, const platform::Node::Ptr& button,
                   const std::string& text, const platform::Label::Ptr& total_money_label, void (*dialog)());
};
