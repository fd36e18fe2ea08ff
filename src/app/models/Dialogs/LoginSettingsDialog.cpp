/*
 * Opens the settings layout behind a shown flag and hands its music and sound controls to a
 * SettingsSwitches object, which wires them and refreshes them.
 */
#include "app/models/Dialogs/LoginSettingsDialog.h"

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/SettingsSwitches.h"
#include "app/models/GameConstant/GameConstant.h"
#include "config/config.h"

namespace {
bool isShown_ = false;
// Lives outside show because the static updateSoundMusciButtons has to reach the same object that
// show wired. show therefore calls wire first and the update after it.
SettingsSwitches switches_;
}  // namespace

bool LoginSettingsDialog::isDialogShown() { return isShown_; }
void LoginSettingsDialog::setDialogShown() { isShown_ = true; }
void LoginSettingsDialog::setDialogNotShown() { isShown_ = false; }

void LoginSettingsDialog::show(Stage& stage, const std::string& /*text*/) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "LoginSettingsDialog", GameConstant::DialogLayer1);
  setDialogShown();
  DialogFrame::wireCloseButton(root, "Button_guanbi", setDialogNotShown);
  // Music switched on here, with nothing played yet this launch, starts the title's own track.
  switches_.wire(root, config::MUSIC.login_sad);
  updateSoundMusciButtons();
}

void LoginSettingsDialog::updateSoundMusciButtons() { switches_.update(); }
