/*
 * Shows the sign-in calendar and pays the day's vouchers as it opens, before a button is pressed.
 * LoginDay gives the day of the series, dayShown limits it, and that one number drives the marks
 * and the reward. OK only closes the dialog and enters the main scene.
 */
#include "app/models/Dialogs/QiandaoDialog.h"

#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/QiandaoManager/QiandaoManager.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"

namespace {
bool isShown_ = false;

void showOnly(const platform::Node::Ptr& root, const std::string& prefix, int from, int to) {
  for (int i = 1; i <= QiandaoDialog::DAYS_SHOWN; ++i)
    if (auto mark = root->findByName(prefix + std::to_string(i))) mark->setVisible(i >= from && i <= to);
}
}  // namespace

bool QiandaoDialog::isDialogShown() { return isShown_; }
void QiandaoDialog::setDialogShown() { isShown_ = true; }
void QiandaoDialog::setDialogNotShown() { isShown_ = false; }

int QiandaoDialog::dayShown(int day) { return day >= 1 && day <= DAYS_SHOWN ? day : DAYS_SHOWN; }

void QiandaoDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "QiandaoDialog", GameConstant::DialogLayer1);
  setDialogShown();
  DialogFrame::wireButton(root, "Button_queding", DialogFrame::closer(root, [] {
    QiandaoManager::enterMainScene();
    setDialogNotShown();
  }));

  // Day 10 stands for the tenth and every later day of a series: shown as day 9, paid as day 9.
  const int d = dayShown(LoginDay::get());
  showOnly(root, "Image_day", d, d);
  // Covers the days before today: d = 4 marks 1 to 3 and pays 40,000. On day 1 the range 1 to 0 is
  // empty, so every claimed mark is hidden.
  showOnly(root, "Image_yiling", 1, d - 1);
  VeskJiangquan::add(d * REWARD_PER_DAY);
  GameDataRW::writeVeskJiangquan();
}
