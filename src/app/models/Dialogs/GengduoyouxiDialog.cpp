/*
 * Opens the list once at a time and wires two buttons for each entry to xiazaiGame, which looks
 * the address up in the table from the build settings.
 */
#include "app/models/Dialogs/GengduoyouxiDialog.h"

#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "build_settings.h"
#include "platform/Device.h"

namespace {
bool isShown_ = false;
}  // namespace

const std::array<std::string_view, GengduoyouxiDialog::kGames>& GengduoyouxiDialog::IOS_game_() {
  return build_settings::kMoreGamesUrls;
}

bool GengduoyouxiDialog::isDialogShown() { return isShown_; }
void GengduoyouxiDialog::setDialogShown() { isShown_ = true; }
void GengduoyouxiDialog::setDialogNotShown() { isShown_ = false; }

void GengduoyouxiDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "GengduoyouxiDialog", GameConstant::DialogLayer1);
  setDialogShown();
  DialogFrame::wireCloseButton(root, "Button_queding", setDialogNotShown);
  for (int i = 1; i <= kGames; ++i) {
    // Both buttons of an entry do the same: "Button_game3" and "Button_buy_game3" each call
    // xiazaiGame(3), which opens element 2 of the table. A button the layout lacks is skipped by
    // wireButton.
    for (const char* stem : {"Button_game", "Button_buy_game"})
      DialogFrame::wireButton(root, stem + std::to_string(i), [i] { xiazaiGame(i); });
  }
}

void GengduoyouxiDialog::xiazaiGame(int index) {
  if (index < 1 || index > kGames) return;
  platform::Device::openURL(std::string(IOS_game_()[index - 1]));
}
