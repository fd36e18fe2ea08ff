// The five market slots of the main screen: each shows its goods' market picture and price;
// a tap in PLAY selects the goods for the buy dialog.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/Button.h"
#include "platform/Label.h"

class Stage;

class Market {
 public:
  static constexpr int SLOTS = 5;
  static constexpr const char* BLANK_PIC = "image/MainScene/ItemsPics/Market/m_blank.png";

  // Keeps the slot buttons "Label_huowu_1_name".."Label_huowu_5_name" and wires their taps;
  // the taps use `stage` (the main scene) and the market data.
  static void setNameFromMainStage(Stage& stage, const std::array<platform::Button::Ptr, SLOTS>& buttons);
  // Keeps the price labels "Label_huowu_1_price".."Label_huowu_5_price".
  static void setPriceFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels);
  // Five blank slots; the stage is not read.
  static void init(Stage& stage);
  // Slot i (1..5) shows m_path and the price in plain digits; any other i: nothing.
  static void showHuoWu_I_Info(int i, const std::string& m_path, int price);

 private:
  static void onSlotTapped(int i);
  static void showSlot(int i, const std::string& m_path, const std::string& priceText);

  static inline std::array<std::weak_ptr<platform::Button>, SLOTS> Label_huowu_name;
  static inline std::array<std::weak_ptr<platform::Label>, SLOTS> Label_huowu_price;
  static inline std::weak_ptr<Stage> stage_;
};
