/*
 * Opens the investment panel and wires a deposit and a withdraw button for each row of kKinds. The
 * three kinds share the same two money calls; what tells them apart is the type kept in
 * PlayerCunkuanType. show_Cunkuan_Label reads that type to decide which label carries the total.
 */
#include "app/models/Dialogs/YewuDialogs/LicaiDialog.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/YewuDialogs/StaticPageDialogs.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/scenes/Stage.h"
#include "platform/Label.h"

namespace {

bool isShown_ = false;

// Found when the panel opens.
std::weak_ptr<platform::Label> Label_yinhang_money;
std::weak_ptr<platform::Label> Label_P2P_money;
std::weak_ptr<platform::Label> Label_gupiao_money;

// One row per kind. label points at one of the weak pointers above, so show can fill it in
// although the table itself is const.
struct DepositKind {
  const char* depositButton;
  const char* withdrawButton;
  const char* labelName;
  std::weak_ptr<platform::Label>* label;
  void (*setType)();
  bool (*isType)();
};

const DepositKind kKinds[] = {
    {"Button_yinhang_cun", "Button_yinhang_qu", "Label_yinhang_money", &Label_yinhang_money,
     PlayerCunkuanType::setType_Yinhang, PlayerCunkuanType::isType_Yinhang},
    {"Button_P2P_cun", "Button_P2P_qu", "Label_P2P_money", &Label_P2P_money, PlayerCunkuanType::setType_P2P,
     PlayerCunkuanType::isType_P2P},
    {"Button_gupiao_cun", "Button_gupiao_qu", "Label_gupiao_money", &Label_gupiao_money,
     PlayerCunkuanType::setType_Gupiao, PlayerCunkuanType::isType_Gupiao},
};

// Whole yuan in plain digits, for any amount.
std::string plain(double money) {
  // Large enough for the largest double, which has 309 digits before the point.
  char text[400];
  // Rounded down first because "%.0f" alone rounds to nearest: 1999.7 would print as 2000 instead
  // of 1999.
  std::snprintf(text, sizeof text, "%.0f", std::floor(money));
  return text;
}

}  // namespace

bool LicaiDialog::isDialogShown() { return isShown_; }
void LicaiDialog::setDialogShown() { isShown_ = true; }
void LicaiDialog::setDialogNotShown() { isShown_ = false; }

void LicaiDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "LicaiDialog", GameConstant::DialogLayer1);
  setDialogShown();
  for (const auto& kind : kKinds) {
    *kind.label = root->find<platform::Label>(kind.labelName);
    // Capturing the row by reference is sound because kKinds has static storage and outlives the
    // panel.
    DialogFrame::wireButton(root, kind.depositButton, [&kind] {
      PlayerTotalMoney::saveMoney_to_yinhang();
      // The type has to be set before the labels are redrawn, since they ask isType which of them
      // shows the total.
      kind.setType();
      show_Cunkuan_Label();
    });
    // Captures nothing: whichever kind's withdraw button is pressed, the same steps run.
    DialogFrame::wireButton(root, kind.withdrawButton, [] {
      PlayerTotalMoney::getMoney_from_yinhang();
      show_Cunkuan_Label();
      PlayerCunkuanType::setType_No_cunkuan();
    });
  }
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());
  DialogFrame::wireButton(root, "Button_help", [weakStage] {
    if (auto stage = weakStage.lock()) LicaiHelpDialog::show(*stage);
  });
  DialogFrame::wireCloseButton(root, "Button_guanbi", setDialogNotShown);
  show_Cunkuan_Label();
}

void LicaiDialog::show_Cunkuan_Label() {
  for (const auto& kind : kKinds) {
    // Labels of a closed panel are skipped, yet the main screen's money below is still updated.
    if (auto label = kind.label->lock())
      label->setString(kind.isType() ? plain(PlayerTotalMoney::getPlayerTotalMoney()) : "0");
  }
  PlayerInfo::updatePlayerTotalMoney();
}
