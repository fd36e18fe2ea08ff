/*
 * Guards the confirmation with a shown flag and leaves the buttons to EndConfirm, which clears the
 * flag on confirm and on cancel alike.
 */
#include "app/models/Dialogs/JieShuDialog.h"

#include "app/models/Dialogs/EndConfirm.h"
#include "app/models/GameConstant/GameConstant.h"

namespace {
bool isShown_ = false;
}  // namespace

bool JieShuDialog::isDialogShown() { return isShown_; }
void JieShuDialog::setDialogShown() { isShown_ = true; }
void JieShuDialog::setDialogNotShown() { isShown_ = false; }

void JieShuDialog::show(Stage& stage) {
  if (isShown_) return;
  EndConfirm::open(stage, "JieShuDialog", GameConstant::DialogLayer1, setDialogNotShown);
  setDialogShown();
}
