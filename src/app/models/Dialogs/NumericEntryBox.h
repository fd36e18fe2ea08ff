// The numeric entry box of the buy, sell and cargo-hold dialogs. It belongs to the scene, not to
// the dialog's layout (so it lies above the dialog): every close of such a dialog removes it too.
#pragma once
#include <string_view>

#include "platform/EditBox.h"
#include "platform/Geometry.h"

class Stage;

class NumericEntryBox {
 public:
  static constexpr platform::Size kSize{100, 40};
  static constexpr const char* kBackground = "image/MainScene/BuyItemsDialog/wuhuo_button_bg.png";
  // The largest count a box reads: anything typed above it (or too large for a double) reads as
  // this. Twice it still fits an int, so callers may add two counts safely.
  static constexpr int kMaxCount = 1'000'000'000;

  // An empty box (numeric keyboard, "send" return key, empty placeholder) centred on the given
  // screen point, added to the stage at DialogLayer1.
  static platform::EditBox::Ptr create(Stage& stage, platform::Vec2 screenPos);

  // The count a text stands for: the text read as a decimal number (digits with an optional
  // sign, point and exponent, surrounding blanks allowed), rounded down. An empty text,
  // anything else that is not such a number, and a negative number read as 0; a number above
  // kMaxCount reads as kMaxCount.
  static int readCount(std::string_view text);
};
