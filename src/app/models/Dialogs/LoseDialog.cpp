/*
 * Stops the run and shows the loss. The stage is put into its paused state first, then the dialog
 * opens, and ResultPanel fills in the goals and pays the vouchers. Last, the rank falls, is saved
 * and is shown.
 */
#include "app/models/Dialogs/LoseDialog.h"

#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/ResultPanel.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/Stage.h"
#include "config/config.h"

namespace {
bool isShown_ = false;
}  // namespace

bool LoseDialog::isDialogShown() { return isShown_; }
void LoseDialog::setDialogShown() { isShown_ = true; }
void LoseDialog::setDialogNotShown() { isShown_ = false; }

void LoseDialog::updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                              const platform::Node::Ptr& Image_meizi) {
  ResultPanel::updateImages(Image_fangzi, Image_chezi, Image_meizi);
}

void LoseDialog::show(Stage& stage) {
  MusicAndSound::myPlaySound(config::SOUND.shibai);
  stage.setWorkButtonsDisable();
  stage.showBottom_kaishi();
  GameState::setGamePause();
  // Everything below may happen only once per loss: a repeated call while the dialog is up would
  // pay REWARD and lower the rank again.
  if (isShown_) return;

  auto root = DialogFrame::open(stage, "LoseDialog", GameConstant::DialogLayer2);
  setDialogShown();
  ResultPanel::wireButtons(stage, root, "Button_chongxin_kaishi", setDialogNotShown);
  ResultPanel::showGoalNames(root);
  ResultPanel::updateImages(root);
  ResultPanel::payVouchers(REWARD);

  // The rank moves before it is written and before the labels read it, so the file and the screen
  // both hold the rank after the fall.
  Mingci::minus();
  GameDataRW::writeMingci();
  DialogFrame::setLabel(root, "Label_dangqian_paiming", std::to_string(Mingci::get()));
  DialogFrame::setLabel(root, "Label_paiming_xiajiang", std::to_string(Mingci::getMinusNum()));
}
