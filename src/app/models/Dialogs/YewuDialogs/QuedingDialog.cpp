/*
 * Asks the player to confirm a tier and, on OK, books the purchase through the row of kPurchases
 * that fits the kind. The row supplies the goal, price, flag and count functions, so one handler
 * serves all three kinds. The handler records first and redraws after: the list's pictures, the
 * money label and the goal check all read what the earlier steps changed. Both buttons end in the
 * same close step.
 */
#include "app/models/Dialogs/YewuDialogs/QuedingDialog.h"

#include <memory>

#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/LijiJieShuDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "app/scenes/Stage.h"
#include "platform/ImageView.h"

namespace {

bool isShown_ = false;

// What a confirmed purchase of one kind calls.
struct Purchase {
  const char* kind;
  void (*reachGoal)(int);
  double (*price)(int);
  void (*setEverBought)(int);
  void (*writeEverBought)();
  void (*addCount)(int);
  void (*writeCounts)();
};

const Purchase kPurchases[] = {
    {"fangzi", GameGoal::setFangzi_GoalReached, FangziInfo::getFangzi_price_I, FangziYimai::set_I_true,
     GameDataRW::writeFangziYimai, Chengjiu_fangzi::addIndex_One, GameDataRW::writeChengjiu_fangzi},
    {"chezi", GameGoal::setChezi_GoalReached, CheziInfo::getChezi_price_I, CheziYimai::set_I_true,
     GameDataRW::writeCheziYimai, Chengjiu_chezi::addIndex_One, GameDataRW::writeChengjiu_chezi},
    {"meizi", GameGoal::setMeizi_GoalReached, MeiziInfo::getMeizi_price_I, MeiziYimai::set_I_true,
     GameDataRW::writeMeiziYimai, Chengjiu_meizi::addIndex_One, GameDataRW::writeChengjiu_meizi},
};

// The result points into a static table, so the click handler can keep it. An unknown kind gives
// nullptr.
const Purchase* purchaseOf(const std::string& kind) {
  for (const auto& purchase : kPurchases)
    if (kind == purchase.kind) return &purchase;
  return nullptr;
}

}  // namespace

bool QuedingDialog::isDialogShown() { return isShown_; }
void QuedingDialog::setDialogShown() { isShown_ = true; }
void QuedingDialog::setDialogNotShown() { isShown_ = false; }

void QuedingDialog::show(Stage& stage, const std::string& selectedType, int index, const platform::Node::Ptr& button,
                         const std::string& text, const platform::Label::Ptr& total_money_label, void (*dialog)()) {
  if (isShown_) return;
  const Purchase* purchase = purchaseOf(selectedType);
  // Tested before the layout opens and the flag is set, so an unknown kind leaves no trace.
  if (!purchase) return;
  auto root = DialogFrame::open(stage, "QuedingDialog", GameConstant::DialogLayer1);
  setDialogShown();

  auto close = DialogFrame::closer(root, setDialogNotShown);
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());
  // The list and its label may be gone by the time OK is pressed; weak pointers let the handler
  // skip them and still book the purchase.
  std::weak_ptr<platform::Node> weakButton = button;
  std::weak_ptr<platform::Label> weakLabel = total_money_label;
  // Copies what it captures, since show has long returned when the click comes.
  DialogFrame::wireButton(root, "Button_queding", [=] {
    if (auto tierButton = weakButton.lock())
      if (auto mark = tierButton->findByName("Image_buy_mark_L" + std::to_string(index))) mark->show();
    // Has to come before hasReachGoal below, or this purchase would be left out of that check.
    purchase->reachGoal(index);
    PlayerTotalMoney::minusPlayerTotalMoney(purchase->price(index));
    PlayerInfo::updatePlayerTotalMoney();
    // The flag and the count are each changed first and then written, so the write sees the new
    // value.
    purchase->setEverBought(index);
    purchase->writeEverBought();
    purchase->addCount(index);
    purchase->writeCounts();
    // Runs after setEverBought because the list's updateYimaiImage swaps the pictures of tiers
    // whose flag is set.
    if (dialog) dialog();
    // Read after the payment, so the label shows what is left.
    if (auto label = weakLabel.lock())
      label->setString(TOTAL_MONEY_PREFIX + MyApi::splitEach4Bits(PlayerTotalMoney::getPlayerTotalMoney()));
    // The offer to end the run opens before this dialog closes; closing follows whether or not the
    // offer was made.
    if (GameGoal::hasReachGoal())
      if (auto stage = weakStage.lock()) LijiJieShuDialog::show(*stage);
    close();
  });
  DialogFrame::wireButton(root, "Button_quxiao", close);

  DialogFrame::setLabel(root, "Label_item_name", text);
  // Houses and cars keep the picture and caption of the layout; dates replace both.
  if (selectedType == "meizi") {
    if (auto picture = root->find<platform::ImageView>("Image_1")) picture->loadTexture(DATE_PICTURE);
    DialogFrame::setLabel(root, "Label_queding", DATE_CAPTION);
  }
}
