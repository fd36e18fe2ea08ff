// The player panel's facade: binds the status labels once and refreshes them from the models.
#pragma once
#include "platform/Label.h"

class Stage;

class PlayerInfo {
 public:
  static void setFromMainStage(const platform::Label::Ptr& Label_jiankang, const platform::Label::Ptr& Label_xianjin,
                               const platform::Label::Ptr& Label_mingsheng, const platform::Label::Ptr& Label_cunkuan,
                               const platform::Node::Ptr& Image_gantanhao_xinqing,
                               const platform::Node::Ptr& Image_gantanhao_mingsheng);
  // First fill when the main scene is built: cash "0", deposit "0", health and reputation "100".
  static void init(Stage& stage);
  // Run start: current cash, deposit "0", health and reputation 100, every leisure usable again.
  static void initWhenNewGame(Stage& stage);
  // Cash and deposit labels, in groups of four digits; after every change of cash or deposit.
  static void updatePlayerTotalMoney();
  // Reputation label, then health label; after every change of health or reputation.
  static void update_jiangkan_xinyu();
};
