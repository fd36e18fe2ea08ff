/*
 * Shows a text through DialogFrame::openMessageBox behind one flag, which show sets and the box's
 * own button clears again on closing.
 */
#include "app/models/Dialogs/ErrorBigDialog.h"

#include "app/models/Dialogs/DialogFrame.h"

namespace {
bool isShown_ = false;
}  // namespace

bool ErrorBigDialog::isDialogShown() { return isShown_; }
void ErrorBigDialog::setDialogShown() { isShown_ = true; }
void ErrorBigDialog::setDialogNotShown() { isShown_ = false; }

void ErrorBigDialog::show(Stage& stage, const std::string& text) {
  if (isShown_) return;
  DialogFrame::openMessageBox(stage, "ErrorBigDialog", text, setDialogNotShown);
  setDialogShown();
}
