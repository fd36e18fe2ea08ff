/*
 * Asks for a rating on iOS, at most once per launch and not after the player has accepted.
 * Accepting opens the review page, records the acceptance and pays kReward; declining just closes.
 */
#include "app/models/Dialogs/QingqiuhaopingDialog.h"

#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "build_settings.h"
#include "platform/Device.h"

namespace {
// Never cleared: once shown, the request stays away for the rest of the launch.
bool isShown_ = false;
}  // namespace

bool QingqiuhaopingDialog::isDialogShown() { return isShown_; }
void QingqiuhaopingDialog::setDialogShown() { isShown_ = true; }
void QingqiuhaopingDialog::setDialogNotShown() { isShown_ = false; }

void QingqiuhaopingDialog::show(Stage& stage) {
  if (platform::Device::platformName() != "ios") return;
  if (YipinglunDialog::getYipinglun()) return;
  if (isShown_) return;
  // One layer below DialogLayer1, so dialogs opened there lie above the request.
  auto root = DialogFrame::open(stage, "QingqiuhaopingDialog", GameConstant::DialogLayer1 - 1);
  setDialogShown();
  DialogFrame::wireCloseButton(root, "Button_guoqu_kankan", [] {
    openHaoping();
    // Both the acceptance and the vouchers are written at once; the acceptance is what makes show
    // return early from now on, so the reward isn't offered again.
    YipinglunDialog::setYipinglun(true);
    GameDataRW::writeYipinglunDialog();
    VeskJiangquan::add(kReward);
    GameDataRW::writeVeskJiangquan();
  });
  // With no afterClose the closer only removes the layout, and isShown_ stays set.
  DialogFrame::wireCloseButton(root, "Button_zanshi_buyong", nullptr);
}

void QingqiuhaopingDialog::openHaoping() { platform::Device::openURL(std::string(build_settings::kReviewPageUrl)); }
