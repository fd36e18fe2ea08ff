/*
 * Holds weak pointers to the main scene's nodes and writes pictures and texts into them. The
 * FromMainStage setters have to run before init, since a node that is unset or already destroyed
 * is skipped silently. A tap passes the state checks, looks up the goods by slot number, records
 * them in SelectedItem and then opens the sell dialog. Slots count from 1, the arrays from 0.
 */
#include "app/models/Warehouse/Warehouse.h"

#include "app/models/Dialogs/SellItemsDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_7.h"
#include "app/scenes/Stage.h"
#include "config/config.h"

namespace {

// Serves both buttons and labels. A null entry becomes an empty weak pointer, which later fails to
// lock and is skipped.
template <class Node>
void keep(std::array<std::weak_ptr<Node>, Warehouse::SLOTS>& kept,
          const std::array<std::shared_ptr<Node>, Warehouse::SLOTS>& given) {
  for (int i = 0; i < Warehouse::SLOTS; ++i) kept[i] = given[i];
}

}  // namespace

void Warehouse::setNameFromMainStage(Stage& stage, const std::array<platform::Button::Ptr, SLOTS>& buttons) {
  // Held weakly, so this static panel does not keep a closed scene alive; when the lock fails, a
  // tap opens no dialog.
  stage_ = std::dynamic_pointer_cast<Stage>(stage.weak_from_this().lock());
  keep(Label_cangku_name, buttons);
  for (int i = 1; i <= SLOTS; ++i) {
    // i is captured by value because the handler runs long after the loop variable is gone.
    if (buttons[i - 1]) buttons[i - 1]->onClick([i] { onSlotTapped(i); });
  }
}

void Warehouse::setPriceFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels) {
  keep(Label_cangku_price, labels);
}

void Warehouse::setCntFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels) {
  keep(Label_cangku_cnt, labels);
}

void Warehouse::setRongliang_zongshu_FromMainStage(const platform::Label::Ptr& label) {
  Label_rongliang_zongshu = label;
}

void Warehouse::init() {
  for (int i = 1; i <= SLOTS; ++i) showWarehouse_I_info(i, "", "", "");
}

void Warehouse::showWarehouse_I_info(int i, const std::string& h_path, const std::string& price,
                                     const std::string& cnt) {
  if (i < 1 || i > SLOTS) return;
  if (auto button = Label_cangku_name[i - 1].lock()) {
    // The two branches differ in type, so the result is a temporary string; binding it to a const
    // reference keeps it alive for both load calls.
    const std::string& picture = h_path.empty() ? std::string(BLANK_PIC) : h_path;
    button->loadTextureNormal(picture);
    button->loadTexturePressed(picture);
    button->setTitle("");
  }
  if (auto label = Label_cangku_price[i - 1].lock()) label->setString(price);
  if (auto label = Label_cangku_cnt[i - 1].lock()) label->setString(cnt);
}

void Warehouse::set_KeyongCnt(int keyong_cnt, int max_keyong_cnt) {
  setCapacityText(std::to_string(keyong_cnt) + "/" + std::to_string(max_keyong_cnt));
}

void Warehouse::set_KeyongBili_Label() { setCapacityText(Warehouse_kefang_cnt::get_Kefang_Bili_Label()); }

void Warehouse::setCapacityText(const std::string& text) {
  if (auto label = Label_rongliang_zongshu.lock()) label->setString(text);
}

void Warehouse::onSlotTapped(int i) {
  if (!GameState::isInPlay()) return;
  // The tutorial lets only slot 1 act, and only while it waits for a sale.
  if (TeachState::get() && (i != 1 || !TeachScene_7::isDialogShown())) return;
  MusicAndSound::myPlaySound(config::SOUND.click);
  auto item = WarehouseBgData::getIndex_I_Item(i);
  // A tap on an empty slot still clicks, but leaves the previous selection as it was.
  if (!item) return;
  // Index and goods are stored together, before the dialog opens, so that both describe the tapped
  // slot.
  SelectedItem::setCangkuSelectedItemIndex(i);
  SelectedItem::setCangkuSelectedItem(item);
  if (auto stage = stage_.lock()) SellItemsDialog::show(*stage);
}
