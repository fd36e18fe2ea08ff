/*
 * Works as JieShuDialog does, with its own flag and layout, but opens at DialogLayer3; EndConfirm
 * wires both buttons and clears the flag when either closes it.
 */
#include "app/models/Dialogs/LijiJieShuDialog.h"

#include "app/models/Dialogs/EndConfirm.h"
#include "app/models/GameConstant/GameConstant.h"

namespace {
bool isShown_ = false;
}  // namespace

bool LijiJieShuDialog::isDialogShown() { return isShown_; }
void LijiJieShuDialog::setDialogShown() { isShown_ = true; }
void LijiJieShuDialog::setDialogNotShown() { isShown_ = false; }

void LijiJieShuDialog::show(Stage& stage) {
  if (isShown_) return;
  EndConfirm::open(stage, "LijiJieShuDialog", GameConstant::DialogLayer3, setDialogNotShown);
  setDialogShown();
}
