// The main screen's bottom bar and its six work buttons: the three bar states (start, market,
// end) and the enabling of the work buttons, as the stage interface offers them.
//
// The bar has one slot holding the start, market or end button; after any of the three
// showBottom_ operations exactly that one is visible. The operations play no sound and ignore
// the run state: whether a pressed button acts is its own handler's business.
#pragma once
#include <array>
#include <string_view>

#include "platform/Button.h"
#include "platform/Node.h"

class BottomBar {
 public:
  static constexpr std::string_view kStartButton = "Button_kaishi_youxi";
  static constexpr std::string_view kMarketButton = "Button_shichang";
  static constexpr std::string_view kEndButton = "Button_jieshu_youxi";
  // Investment, leisure, cargo holds, houses, dates, cars: the order they are switched in.
  static constexpr std::array<std::string_view, 6> kWorkButtons = {
      "Button_yinhang", "Button_yiyuan", "Button_zhongjie", "Button_kanfangzi", "Button_paomeizi", "Button_xuanchezi"};

  // Finds the nine buttons by name below the layout; a missing one is logged and skipped.
  void bind(const platform::Node::Ptr& layout);

  // Start state: start button only, work buttons disabled.
  void showBottom_kaishi();
  // Market state: market button only; the work buttons are left as they are.
  void showBottom_shichang();
  // End state: end button only; the work buttons are left as they are.
  void showBottom_jieshu();
  void setWorkButtonsEnable();
  void setWorkButtonsDisable();

 private:
  void showOnly(const platform::Button::Ptr& shown);
  void setWorkButtonsEnabled(bool enabled);

  platform::Button::Ptr Button_kaishi_youxi, Button_shichang, Button_jieshu_youxi;
  std::array<platform::Button::Ptr, 6> workButtons_;
};
