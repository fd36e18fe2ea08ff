// The loss: the goals reached (if any), 1,000 vouchers, a fall in rank, invite. Also opened
// straight from a suicide in the week tick.
#pragma once
#include "platform/Node.h"

class Stage;

class LoseDialog {
 public:
  static constexpr int REWARD = 1000;

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // The sound, the bottom bar and the pause come at every call; the dialog, the reward and the
  // rank move only when it is not already shown.
  static void show(Stage& stage);
  static void updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                           const platform::Node::Ptr& Image_meizi);
};
