// The buy dialog a market slot opens: proposes how many units of the market selection the money
// and the free space allow, and on OK checks money, then kinds, then space before buying.
#pragma once
#include <memory>

#include "app/models/ItemBase/ItemBase.h"
#include "platform/EditBox.h"

class Stage;

class BuyItemsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);

  // The count in the entry box: the typed number rounded down; empty, not a number or negative is 0.
  static int getInputIntNum();
  // The kinds check, the space check and the purchase of inputInt units at price. Shows the
  // refusal and returns false when a check fails.
  static bool checkCanBuyItem(Stage& stage, const ItemBase::Ptr& item_, int price, int inputInt);

 private:
  static void onOk(Stage& stage);
};
