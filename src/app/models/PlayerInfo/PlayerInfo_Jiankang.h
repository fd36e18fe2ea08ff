// Health (shown as mood) label of the main screen, with its warning mark.
#pragma once
#include <string>

#include "app/models/PlayerInfo/MarkedStatusLabel.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"

class PlayerInfo_Jiankang {
 public:
  static void setLabel(const platform::Label::Ptr& Label_jiankang, const platform::Node::Ptr& Image_gantanhao_xinqing) {
    label_.setLabel(Label_jiankang, Image_gantanhao_xinqing);
  }
  static void setContent(const std::string& text) { label_.setContent(text); }
  static void setContent(int value) { label_.setContent(std::to_string(value)); }
  // Back to 100, and shown.
  static void init() {
    PlayerInfo_Jiankang_data::init();
    showJianKang();
  }
  static void showJianKang() { setContent(PlayerInfo_Jiankang_data::get_jiankang()); }

 private:
  static inline MarkedStatusLabel label_;
};
