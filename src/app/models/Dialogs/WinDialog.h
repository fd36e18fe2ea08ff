// The win: the goals bought, 5,000 vouchers, a rise in rank, share and invite, and after the
// first win of a launch the achievements screen beneath it.
#pragma once
#include "platform/Node.h"

class Stage;

class WinDialog {
 public:
  static constexpr int REWARD = 5000;

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // The sound, the bottom bar, the review and achievements checks and the pause come at every
  // call; the dialog, the reward and the rank move only when it is not already shown.
  static void show(Stage& stage);
  static void updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                           const platform::Node::Ptr& Image_meizi);
  // The achievements screen, once per launch.
  static void checkShowChengjiu(Stage& stage);
};
