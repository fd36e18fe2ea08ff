#include "app/models/Dialogs/WinDialog.h"

#include <string>

#include "app/models/ChengjiuDialogShown/ChengjiuDialogShown.h"
#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/QingqiuhaopingDialog.h"
#include "app/models/Dialogs/ResultPanel.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/ShareManager/ShareManager.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/Stage.h"
#include "config/config.h"

namespace {
bool isShown_ = false;
}  // namespace

bool WinDialog::isDialogShown() { return isShown_; }
void WinDialog::setDialogShown() { isShown_ = true; }
void WinDialog::setDialogNotShown() { isShown_ = false; }

void WinDialog::updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                             const platform::Node::Ptr& Image_meizi) {
  ResultPanel::updateImages(Image_fangzi, Image_chezi, Image_meizi);
}

void WinDialog::checkShowChengjiu(Stage& stage) {
  if (ChengjiuDialogShown::getYipinglun()) return;
  // Opened before this dialog's rank move, so it shows the rank as it stood before the win.
  ChengjiuDialog::show(stage);
  ChengjiuDialogShown::setYipinglun(true);
}

void WinDialog::show(Stage& stage) {
  MusicAndSound::myPlaySound(config::SOUND.shengli);
  stage.setWorkButtonsDisable();
  stage.showBottom_kaishi();
  QingqiuhaopingDialog::show(stage);
  checkShowChengjiu(stage);
  GameState::setGamePause();
  if (isShown_) return;

  auto root = DialogFrame::open(stage, "WinDialog", GameConstant::DialogLayer2);
  setDialogShown();
  ResultPanel::wireButtons(stage, root, "Button_jieshu_youxi", setDialogNotShown);
  ResultPanel::showGoalNames(root);
  DialogFrame::wireButton(root, "Button_liji_fenxiang", ShareManager::share);
  ResultPanel::updateImages(root);
  ResultPanel::payVouchers(REWARD);

  // The rise shown is the one that happened: next to rank 1 a drawn step too large to apply
  // leaves the number where it was, and the dialog says so rather than boasting of a rise.
  const int before = Mingci::get();
  Mingci::add();
  GameDataRW::writeMingci();
  DialogFrame::setLabel(root, "Label_dangqian_paiming", std::to_string(Mingci::get()));
  DialogFrame::setLabel(root, "Label_paiming_shangsheng", std::to_string(before - Mingci::get()));
}
