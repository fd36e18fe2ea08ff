/*
 * Opens two help pages through one shared function, openPage, which differs between them in the
 * layout name and the shown flag it is given.
 */
#include "app/models/Dialogs/YewuDialogs/StaticPageDialogs.h"

#include <string_view>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"

namespace {

bool kucunHelpShown_ = false;
bool licaiHelpShown_ = false;

// shown refers to the page's own file-level flag. The close handler keeps that reference after
// openPage returns, which works because the flags have static storage; a local variable would not
// do.
void openPage(Stage& stage, std::string_view module, bool& shown) {
  if (shown) return;
  auto root = DialogFrame::open(stage, module, GameConstant::DialogLayer1);
  shown = true;
  DialogFrame::wireCloseButton(root, "Button_guanbi", [&shown] { shown = false; });
}

}  // namespace

bool KucunHelpDialog::isDialogShown() { return kucunHelpShown_; }
void KucunHelpDialog::setDialogShown() { kucunHelpShown_ = true; }
void KucunHelpDialog::setDialogNotShown() { kucunHelpShown_ = false; }
void KucunHelpDialog::show(Stage& stage) { openPage(stage, "KucunHelpDialog", kucunHelpShown_); }

bool LicaiHelpDialog::isDialogShown() { return licaiHelpShown_; }
void LicaiHelpDialog::setDialogShown() { licaiHelpShown_ = true; }
void LicaiHelpDialog::setDialogNotShown() { licaiHelpShown_ = false; }
void LicaiHelpDialog::show(Stage& stage) { openPage(stage, "LicaiHelpDialog", licaiHelpShown_); }
