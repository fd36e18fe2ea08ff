/*
 * Sells goods out of the selected warehouse slot. show() reads the selection for the labels and
 * the proposed count; OK reads the selection and the entry box afresh and passes them to sell(),
 * which checks first and then changes stock, room and cash and redraws them. Between the two steps
 * this code keeps the shown flag and a weak pointer to the entry box.
 */
#include "app/models/Dialogs/SellItemsDialog.h"

#include <string>

#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/GoodsCountDialog.h"
#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerInfo/PlayerInfo_xianjin.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_7.h"
#include "app/scenes/Stage.h"

namespace {
bool isShown_ = false;
// Weak, so this pointer does not keep the box alive; once the box is gone the count reads as 0.
std::weak_ptr<platform::EditBox> editBox2;
}  // namespace

bool SellItemsDialog::isDialogShown() { return isShown_; }
void SellItemsDialog::setDialogShown() { isShown_ = true; }
void SellItemsDialog::setDialogNotShown() { isShown_ = false; }

void SellItemsDialog::show(Stage& stage) {
  if (isShown_) return;
  const auto item = SelectedItem::getCangkuSelectedItem();
  if (!item) return;  // no warehouse slot was tapped: nothing to sell
  const int k = SelectedItem::getCangkuSelectedItemIndex();
  const int held = Warehouse_ItemsCnt::getCnt_Index_I(k).value_or(0);
  // A kind of -1 means the market does not list the goods. The dialog still opens, with a
  // different text and 0 proposed.
  const bool listed = MarketBgData::canSellItem_kind(item) != -1;

  auto dialog = GoodsCountDialog::open(stage, "SellItemsDialog", listed ? held : 0, setDialogNotShown);
  setDialogShown();
  editBox2 = dialog.box;
  DialogFrame::setLabel(dialog.root, "Label_xuanzhong_item", item->getName());
  DialogFrame::setLabel(dialog.root, "Label_neirong",
                        listed ? "你最多可以出售" + std::to_string(held) + "个" + item->getName()
                               : "市场中没有这种物品，不可出售！");

  std::weak_ptr<platform::Node> weakStage = stage.weak_from_this();
  DialogFrame::wireButton(dialog.root, "Button_maichu", [weakStage, close = dialog.close] {
    auto stageNode = std::dynamic_pointer_cast<Stage>(weakStage.lock());
    // A count of 0 leaves the dialog open without a message, so the player can type another
    // number.
    if (!stageNode || getInputIntNum() == 0) return;
    // The sale comes before close() because onOk reads the count from the box again. close()
    // follows a refusal too, so the error message outlives this dialog.
    onOk(*stageNode);
    close();
  });
}

int SellItemsDialog::getInputIntNum() {
  auto box = editBox2.lock();
  return box ? NumericEntryBox::readCount(box->text()) : 0;
}

void SellItemsDialog::onOk(Stage& stage) {
  const auto item = SelectedItem::getCangkuSelectedItem();
  if (!item) return;
  const std::string refusal = sell(item, SelectedItem::getCangkuSelectedItemIndex(), getInputIntNum());
  if (!refusal.empty()) {
    ErrorDialog::show(stage, refusal);
    return;
  }
  TeachScene_7::removeTeach7(stage);
}

// Both refusals return before anything is changed, so a refused sale leaves stock and cash as they
// were.
std::string SellItemsDialog::sell(const std::shared_ptr<ItemBase>& item, int k, int n) {
  if (MarketBgData::canSellItem_kind(item) == -1) return "市场中没有这种货物，你无法出售！";
  if (!Warehouse_ItemsCnt::isItemsEnoughToSell(k, n)) return "你的库存不足，请填写正确数量。";
  // Goods, average price and count are stored under the same index k, so a slot that sells out is
  // removed from all three to keep them in step.
  if (Warehouse_ItemsCnt::isItemSellAllOut(k, n)) {
    WarehouseBgData::removeItem(k);
    Warehouse_AverPrice::removeAverPrice_Index_I(k);
    Warehouse_ItemsCnt::removeCnt_Index_I(k);
  } else {
    Warehouse_ItemsCnt::minusCnt_Index_I(k, n);
  }
  // Runs for a partial sale and a sell-out alike: the room grows by the n units sold.
  Warehouse_kefang_cnt::add_kefangCnt(n);
  // Multiplied as double: 50,000 units at 50,000 make 2,500,000,000, more than a 32-bit int holds.
  PlayerMoney::addPlayerMoney(double(item->getPrice()) * n);
  // The redraws come last so that they show the stock, room and cash after the sale.
  WarehouseBgData::updateAllWarehouseUI();
  WarehouseBgData::update_KefangCnt();
  PlayerInfo_xianjin::setContent(MyApi::splitEach4Bits(PlayerMoney::getPlayerMoney()));
  return "";
}
