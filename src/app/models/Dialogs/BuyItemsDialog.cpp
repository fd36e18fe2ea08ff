/*
 * Runs a purchase from the selected market item to the updated warehouse. Opening the dialog
 * proposes a count; the buy button reads the entry box again, checks money, kinds and space, and
 * only then changes any data. Warehouse items, average prices and counts are parallel lists that
 * share one index, so they have to change together. The file-level flag allows one open dialog at
 * a time.
 */
#include "app/models/Dialogs/BuyItemsDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/GoodsCountDialog.h"
#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_5.h"
#include "app/scenes/Stage.h"

namespace {
bool isShown_ = false;
// Weak, so the entry box dies with its dialog and a later read yields 0.
std::weak_ptr<platform::EditBox> buyItemNumInput;
}  // namespace

bool BuyItemsDialog::isDialogShown() { return isShown_; }
void BuyItemsDialog::setDialogShown() { isShown_ = true; }
void BuyItemsDialog::setDialogNotShown() { isShown_ = false; }

void BuyItemsDialog::show(Stage& stage) {
  if (isShown_) return;
  const auto item = SelectedItem::getSelectedItem();
  if (!item) return;  // no market slot was tapped: nothing to buy
  const int price = item->getPrice();
  // The smaller of what the money and the free space allow, never below 0: 12 affordable and 7
  // free places propose 7.
  const int proposed = std::max(0, std::min(PlayerTotalMoney::getMaxAffordNum(price), Warehouse_kefang_cnt::getKefangCnt()));

  // setDialogNotShown is handed over as the callback that clears the flag again; without it show
  // would refuse every later call.
  auto dialog = GoodsCountDialog::open(stage, "BuyItemsDialog", proposed, setDialogNotShown);
  setDialogShown();
  buyItemNumInput = dialog.box;
  DialogFrame::setLabel(dialog.root, "Label_xuanzhong_item", item->getName());
  DialogFrame::setLabel(dialog.root, "Label_neirong", "你最多可以购买" + std::to_string(proposed) + "个" + item->getName());

  // The button handler must not keep the stage alive, so it holds a weak pointer and does nothing
  // once the stage is gone.
  std::weak_ptr<platform::Node> weakStage = stage.weak_from_this();
  DialogFrame::wireButton(dialog.root, "Button_mairu", [weakStage, close = dialog.close] {
    auto stageNode = std::dynamic_pointer_cast<Stage>(weakStage.lock());
    // A count of 0 leaves the dialog open for another entry. Any other count closes it after onOk,
    // even when the purchase was refused with an error.
    if (!stageNode || getInputIntNum() == 0) return;
    onOk(*stageNode);
    close();
  });
}

int BuyItemsDialog::getInputIntNum() {
  auto box = buyItemNumInput.lock();
  return box ? NumericEntryBox::readCount(box->text()) : 0;
}

void BuyItemsDialog::onOk(Stage& stage) {
  const auto item = SelectedItem::getSelectedItem();
  if (!item) return;
  const int n = getInputIntNum();
  const int price = item->getPrice();
  // The typed count may exceed the proposal, so money is checked here and space in
  // checkCanBuyItem.
  if (!PlayerTotalMoney::canAffordNum(price, n)) {
    ErrorDialog::show(stage, "你最多只买得起:" + std::to_string(PlayerTotalMoney::getMaxAffordNum(price)) + "个");
    return;
  }
  checkCanBuyItem(stage, item, price, n);
}

// Both refusals return before the first change, so a failed check leaves warehouse and money as
// they were.
bool BuyItemsDialog::checkCanBuyItem(Stage& stage, const ItemBase::Ptr& item_, int price, int inputInt) {
  if (!WarehouseBgData::canBuyItem_kind(item_)) {
    ErrorDialog::show(stage, "仓库最多只能买入5种商品。");
    return false;
  }
  if (!WarehouseBgData::canBuyItem_cnt(inputInt)) {
    const int free = Warehouse_kefang_cnt::getKefangCnt();
    ErrorDialog::show(stage, free != 0 ? "仓库只够放下" + std::to_string(free) + "个商品。" : "仓库已经放满了。");
    return false;
  }
  const int k = WarehouseBgData::isItemInWarehouse(item_);
  if (k == -1) {
    // A new kind adds one entry to each of the three lists; leaving one out would shift the shared
    // index k.
    WarehouseBgData::addItem(item_);
    Warehouse_AverPrice::insertAverPrice(price);
    Warehouse_ItemsCnt::insertCnt(inputInt);
  } else {
    // Each merge starts from the stored, already rounded-down average.
    const double oldValue = double(Warehouse_AverPrice::getAverPrice_Index_I(k)) * Warehouse_ItemsCnt::getCnt_Index_I(k).value_or(0);
    // oldValue had to be formed before this line, because it needs the count without the new
    // units.
    Warehouse_ItemsCnt::addCnt_Index_I(k, inputInt);
    const int count = Warehouse_ItemsCnt::getCnt_Index_I(k).value_or(inputInt);
    // Weighted average, rounded down: 10 units at 33 plus 5 at 50 make 580 / 15, stored as 38. The
    // arithmetic is in double so that large products do not overflow int.
    Warehouse_AverPrice::setAverPrice_Index_I(k, static_cast<int>(std::floor((oldValue + double(price) * inputInt) / count)));
  }
  Warehouse_kefang_cnt::minus_kefangCnt(inputInt);
  PlayerTotalMoney::minusPlayerTotalMoney(double(price) * inputInt);
  // The displays are refreshed last, once stock, free space and money all have their new values.
  WarehouseBgData::updateAllWarehouseUI();
  WarehouseBgData::update_KefangCnt();
  PlayerInfo::updatePlayerTotalMoney();
  TeachScene_5::removeTeach5(stage);
  return true;
}
