// Reputation label of the main screen, with its warning mark.
#pragma once
#include <string>

#include "app/models/PlayerInfo/MarkedStatusLabel.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"

// Ties the number in PlayerInfo_mingsheng_data to the label that displays it. Adding to or
// subtracting from the data redraws nothing, so showMingSheng has to be called after a change.
class PlayerInfo_mingsheng {
 public:
  static void setLabel(const platform::Label::Ptr& Label_mingsheng, const platform::Node::Ptr& Image_gantanhao_mingsheng) {
    label_.setLabel(Label_mingsheng, Image_gantanhao_mingsheng);
  }
  static void setContent(const std::string& text) { label_.setContent(text); }
  static void setContent(int value) { label_.setContent(std::to_string(value)); }
  // Back to 100, and shown.
  static void init() {
    // Reset first: showMingSheng reads the value back and would otherwise display the old one.
    PlayerInfo_mingsheng_data::init();
    showMingSheng();
  }
  static void showMingSheng() { setContent(PlayerInfo_mingsheng_data::get_mingsheng()); }

 private:
  static inline MarkedStatusLabel label_;
};
