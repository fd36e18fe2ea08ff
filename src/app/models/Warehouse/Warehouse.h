// The warehouse panel of the main screen: five slots (goods picture, average price, count) and
// the capacity label. A tap in PLAY on a filled slot selects the goods for the sell dialog.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/Button.h"
#include "platform/Label.h"

class Stage;

class Warehouse {
 public:
  static constexpr int SLOTS = 5;
  static constexpr const char* BLANK_PIC = "image/MainScene/ItemsPics/Huocang/h_blank.png";

  // Keeps the slot buttons "Label_wuhuo_1_name".."Label_wuhuo_5_name" and wires their taps; the
  // taps use `stage` (the main scene) and the market and warehouse data.
  static void setNameFromMainStage(Stage& stage, const std::array<platform::Button::Ptr, SLOTS>& buttons);
  // "Label_wuhuo_1_price".."Label_wuhuo_5_price".
  static void setPriceFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels);
  // "Label_wuhuo_1_cnt".."Label_wuhuo_5_cnt".
  static void setCntFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels);
  // "Label_rongliang_zongshu".
  static void setRongliang_zongshu_FromMainStage(const platform::Label::Ptr& label);
  // Five blank slots.
  static void init();
  // Slot i (1..5): h_path (blank picture when empty) and the two texts as they are; other i: nothing.
  static void showWarehouse_I_info(int i, const std::string& h_path, const std::string& price,
                                   const std::string& cnt);
  // The capacity label: keyong_cnt "/" max_keyong_cnt.
  static void set_KeyongCnt(int keyong_cnt, int max_keyong_cnt);
  // The capacity label from Warehouse_kefang_cnt (after a hold operation).
  static void set_KeyongBili_Label();

 private:
  static void onSlotTapped(int i);
  static void setCapacityText(const std::string& text);

  static inline std::array<std::weak_ptr<platform::Button>, SLOTS> Label_cangku_name;
  static inline std::array<std::weak_ptr<platform::Label>, SLOTS> Label_cangku_price;
  static inline std::array<std::weak_ptr<platform::Label>, SLOTS> Label_cangku_cnt;
  static inline std::weak_ptr<platform::Label> Label_rongliang_zongshu;
  static inline std::weak_ptr<Stage> stage_;
};
