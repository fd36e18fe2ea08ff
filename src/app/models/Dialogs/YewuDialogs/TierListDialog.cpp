/*
 * Runs one list of ten tiers, with everything specific to houses, cars or dates read through
 * kind_. show fills the prices and marks and wires the buttons; a tap on a tier stores it in
 * choosenIndex_, and the buy button passes that tier to onBuy. onBuy either refuses or hands over
 * to QuedingDialog, which books the purchase and calls back refreshModule_ to renew the pictures.
 * Nodes are held weakly and looked up by numbered names, so a missing or closed one is skipped.
 */
#include "app/models/Dialogs/YewuDialogs/TierListDialog.h"

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/YewuDialogs/QuedingDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/scenes/Stage.h"

namespace {

// Tier 3 with stem "Button_L" gives "Button_L3".
std::string numbered(const char* stem, int tier) { return stem + std::to_string(tier); }

platform::Node::Ptr scrollView(const platform::Node::Ptr& root) {
  auto background = root->findByName("Image_1");
  return background ? background->findByName("ScrollView_13") : nullptr;
}

// The leave button stays in the screen's top-right corner, also when the window is resized while
// the list is open (the scene moves only the list's centre).
void keepInTopRightCorner(const platform::Node::Ptr& button) {
  button->setPosition(DialogFrame::topRightCorner());
  std::weak_ptr<platform::Node> weak = button;
  // The button owns this callback, so it holds the button weakly; a shared pointer would form a
  // cycle and keep the button alive.
  button->schedule(
      [weak](float) {
        auto node = weak.lock();
        if (!node) return;
        const auto corner = DialogFrame::topRightCorner();
        if (node->position() != corner) node->setPosition(corner);
      },
      0.1f);
}

}  // namespace

// Searches through root_ on each call, so show sets root_ before its first use. Null when the list
// is gone or has no such tier.
platform::Button::Ptr TierListDialog::tierButton(int tier) const {
  auto root = root_.lock();
  auto list = root ? scrollView(root) : nullptr;
  return list ? list->find<platform::Button>(numbered("Button_L", tier)) : nullptr;
}

void TierListDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, kind_.module, GameConstant::DialogLayer1);
  setDialogShown();
  root_ = root;
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());

  for (int tier = 1; tier <= TIERS; ++tier) {
    auto button = tierButton(tier);
    if (!button) continue;
    // Captures this, so the TierListDialog must outlive its nodes; the three instances are
    // file-level objects.
    button->onClick([this, tier] {
      DialogFrame::playClick();
      // Kept when the list closes: on reopening the marks are hidden, but the last tapped tier is
      // still the one to buy.
      choosenIndex_ = tier;
      setChooseMarkShow_I(tier);
    });
    if (auto mark = button->findByName(numbered("Image_buy_mark_L", tier))) mark->hide();
    DialogFrame::setLabel(button, numbered("Label_price", tier), MyApi::convertIntoWan(kind_.price(tier)));
    // A drag that starts on a tier still scrolls the list.
    button->setSwallowTouches(false);
  }
  // Every purchase mark was hidden in the loop above; the one of this run's tier comes back here.
  if (kind_.goalReached()) {
    if (auto button = tierButton(kind_.goalTier()))
      if (auto mark = button->findByName(numbered("Image_buy_mark_L", kind_.goalTier()))) mark->show();
  }
  updateYimaiImage();

  auto clearShown = [this] { setDialogNotShown(); };
  if (auto leave = DialogFrame::wireCloseButton(root, "Button_likai", clearShown)) keepInTopRightCorner(leave);
  DialogFrame::wireButton(root, "Button_goumai", [this, weakStage] {
    if (auto stage = weakStage.lock()) onBuy(*stage);
  });

  totalMoney_ = root->find<platform::Label>("total_money");
  updateTotalMoney();
  initChooseMark(root);
}

// The order decides which refusal is seen. The goal and reputation checks come before the tier
// check, so they answer even when no tier was tapped.
void TierListDialog::onBuy(Stage& stage) {
  if (kind_.goalReached()) {
    ErrorDialog::show(stage, kind_.goalReachedRefusal);
    return;
  }
  // Applies to dates alone: a reputation of 94 is refused, 95 passes.
  if (kind_.needsReputation && PlayerInfo_mingsheng_data::get_mingsheng() < MIN_REPUTATION) {
    ErrorDialog::show(stage, REPUTATION_REFUSAL);
    return;
  }
  // Without a tapped tier the button does nothing, not even a refusal.
  if (!choosenIndex_) return;
  const int tier = *choosenIndex_;
  if (!kind_.canAfford(tier)) {
    ErrorDialog::show(stage, kind_.notAffordableRefusal);
    return;
  }
  QuedingDialog::show(stage, kind_.kind, tier, tierButton(tier), kind_.name(tier), totalMoney_.lock(), refreshModule_);
}

// Swaps in the ever-bought pictures and leaves the other tiers as they are; it never swaps back.
// Safe to call with the list closed, when tierButton gives null.
void TierListDialog::updateYimaiImage() {
  for (int tier = 1; tier <= TIERS; ++tier) {
    if (!kind_.everBought(tier)) continue;
    if (auto button = tierButton(tier)) {
      const std::string picture = numbered(kind_.everBoughtStem, tier) + ".png";
      button->loadTextureNormal(picture);
      button->loadTexturePressed(picture);
    }
  }
}

// Sets root_ too, so the mark functions below then work on the node passed in.
void TierListDialog::initChooseMark(const platform::Node::Ptr& dialog) {
  root_ = dialog;
  hideAllChooseMark();
}

void TierListDialog::hideAllChooseMark() {
  auto root = root_.lock();
  if (!root) return;
  for (int tier = 1; tier <= TIERS; ++tier)
    if (auto mark = root->findByName(numbered("Image_xuanzhong", tier))) mark->hide();
}

// Hiding all first keeps at most one mark visible. An index without a mark leaves none.
void TierListDialog::setChooseMarkShow_I(int index) {
  hideAllChooseMark();
  auto root = root_.lock();
  if (!root) return;
  if (auto mark = root->findByName(numbered("Image_xuanzhong", index))) mark->show();
}

void TierListDialog::updateTotalMoney() {
  if (auto label = totalMoney_.lock()) label->setString(MyApi::splitEach4Bits(PlayerTotalMoney::getPlayerTotalMoney()));
}
