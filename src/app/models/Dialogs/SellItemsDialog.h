// The sell dialog a filled warehouse slot opens: proposes every held unit when the market lists
// the goods this week, and on OK checks the listing, then the count, before selling at this
// week's price. The proceeds go to the cash.
#pragma once
#include <memory>
#include <string>

class ItemBase;
class Stage;

class SellItemsDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);

  // The count in the entry box: the typed number rounded down; empty, not a number or negative is 0.
  static int getInputIntNum();
  // The sale behind OK: n units of held goods k (the goods `item`) at this week's price, with the
  // panels and the cash label refreshed. Returns the refusal text, or "" when sold.
  static std::string sell(const std::shared_ptr<ItemBase>& item, int k, int n);

 private:
  static void onOk(Stage& stage);
};
