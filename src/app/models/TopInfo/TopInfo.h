// The week label at the top of the main screen: used weeks "/" total weeks, red from week 45.
// When the year is over it asks the stage for the end-of-run button.
#pragma once
#include <memory>

#include "platform/Label.h"

class Stage;

class TopInfo {
 public:
  static constexpr const char* NORMAL_FONT = "image/Font/Main_title_font/main_time_tile.fnt";
  static constexpr const char* RED_FONT = "image/Font/Main_title_font/main_time_tile_red.fnt";
  static constexpr int RED_FROM_WEEK = 45;

  // Keeps the main scene's "Label_shijian"; the scene owns the node.
  static void setFromMainStage(const platform::Label::Ptr& label);
  // A fresh calendar (52 weeks left) and its label; the stage is not read.
  static void init(Stage& stage);
  // One calendar week; on the year's last pass the stage shows the end button.
  static void passOneWeek(Stage& stage);
  static void updateTimeLabel();

 private:
  static inline std::weak_ptr<platform::Label> Label_shijian;
};
