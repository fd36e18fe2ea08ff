/*
 * Shows a text with OK and cancel buttons, and on OK hands the index back to the function the
 * caller passed in.
 */
#include "app/models/Dialogs/YewuDialogs/QuedingxiaofeiDialog.h"

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"

namespace {
bool isShown_ = false;
}  // namespace

bool QuedingxiaofeiDialog::isDialogShown() { return isShown_; }
void QuedingxiaofeiDialog::setDialogShown() { isShown_ = true; }
void QuedingxiaofeiDialog::setDialogNotShown() { isShown_ = false; }

void QuedingxiaofeiDialog::show(Stage& stage, const std::string& text, Process YuleDialog, int index) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "QuedingxiaofeiDialog", GameConstant::DialogLayer1);
  setDialogShown();
  DialogFrame::setLabel(root, "Label_error", text);
  auto close = DialogFrame::closer(root, setDialogNotShown);
  DialogFrame::wireButton(root, "Button_queding", [close, YuleDialog, index] {
    // The close step comes first, so whatever YuleDialog shows is opened after this dialog was
    // told to close. A null YuleDialog makes OK a plain close.
    close();
    if (YuleDialog) YuleDialog(index);
  });
  DialogFrame::wireButton(root, "Button_quxiao", close);
}
