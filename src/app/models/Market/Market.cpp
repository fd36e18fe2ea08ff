/*
 * Binds the main screen's slot buttons and price labels, fills them on request and turns a tap
 * into a selected item plus the buy dialog. Widgets and stage are held weakly, so calls after the
 * screen is gone skip them. Slots count from 1 outside and from 0 in the arrays.
 */
#include "app/models/Market/Market.h"

#include "app/models/Dialogs/BuyItemsDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/Stage.h"
#include "config/config.h"

void Market::setNameFromMainStage(Stage& stage, const std::array<platform::Button::Ptr, SLOTS>& buttons) {
  // stage_ stays empty if no shared_ptr owns the stage; taps then select goods but open no dialog.
  stage_ = std::dynamic_pointer_cast<Stage>(stage.weak_from_this().lock());
  for (int i = 1; i <= SLOTS; ++i) {
    Label_huowu_name[i - 1] = buttons[i - 1];
    // i is captured by value, so each button keeps its own slot number after the loop moves on.
    if (buttons[i - 1]) buttons[i - 1]->onClick([i] { onSlotTapped(i); });
  }
}

void Market::setPriceFromMainStage(const std::array<platform::Label::Ptr, SLOTS>& labels) {
  for (int i = 0; i < SLOTS; ++i) Label_huowu_price[i] = labels[i];
}

void Market::init(Stage& /*stage*/) {
  for (int i = 1; i <= SLOTS; ++i) showSlot(i, BLANK_PIC, "");
}

void Market::showHuoWu_I_Info(int i, const std::string& m_path, int price) {
  showSlot(i, m_path, std::to_string(price));
}

void Market::showSlot(int i, const std::string& m_path, const std::string& priceText) {
  if (i < 1 || i > SLOTS) return;
  if (auto button = Label_huowu_name[i - 1].lock()) {
    button->loadTextureNormal(m_path);
    button->loadTexturePressed(m_path);
  }
  if (auto label = Label_huowu_price[i - 1].lock()) label->setString(priceText);
}

void Market::onSlotTapped(int i) {
  if (!GameState::isInPlay()) return;
  if (i != 1 && TeachState::get()) return;  // the tutorial lets only slot 1 act
  MusicAndSound::myPlaySound(config::SOUND.click);
  auto item = MarketBgData::getIndex_I_Item(i);
  // A slot with no listed goods still clicks but leaves the previous selection alone.
  if (!item) return;
  // The selection is set before the dialog opens.
  SelectedItem::setSelectedItem(item);
  if (auto stage = stage_.lock()) BuyItemsDialog::show(*stage);
}
