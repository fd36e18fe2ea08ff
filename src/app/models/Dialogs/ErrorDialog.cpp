/*
 * Guards its message box with a flag of its own, separate from ErrorBigDialog's, so an open box of
 * one kind doesn't block the other.
 */
#include "app/models/Dialogs/ErrorDialog.h"

#include "app/models/Dialogs/DialogFrame.h"

namespace {
bool isShown_ = false;
}  // namespace

bool ErrorDialog::isDialogShown() { return isShown_; }
void ErrorDialog::setDialogShown() { isShown_ = true; }
void ErrorDialog::setDialogNotShown() { isShown_ = false; }

void ErrorDialog::show(Stage& stage, const std::string& text) {
  if (isShown_) return;
  DialogFrame::openMessageBox(stage, "ErrorDialog", text, setDialogNotShown);
  setDialogShown();
}
