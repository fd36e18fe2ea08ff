/*
 * Opens the list of paid activities and carries out the one the player confirms. A button press
 * goes to onActivity, which refuses for lack of money or for a repeat and otherwise hands
 * processByIndex to the confirmation dialog. processByIndex changes mood, reputation and money,
 * records the activity as played and refreshes the marks. The marks are reached through root_, a
 * weak reference to the open dialog, while isShown_ keeps a second copy from opening.
 */
#include "app/models/Dialogs/YewuDialogs/YuleDialog.h"

#include <memory>
#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/ErrorBigDialog.h"
#include "app/models/Dialogs/YewuDialogs/QuedingxiaofeiDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "app/scenes/Stage.h"

// A row's position is its activity number, which the played record and the mark names also use, so
// moving a row changes what those refer to. The confirmation text repeats cost, health and
// reputation by hand; change them together.
const std::array<YuleDialog::Activity, YuleDialog::COUNT> YuleDialog::ACTIVITIES{{
    {"Button_add1_b1", 1000, 1, -1, "花费1000：心情+1，名声-1。", "你唱KTV太多次了，对嗓子不好。试试其他的吧！"},
    {"Button_add1_b2", 2000, 1, 0, "花费2000：心情+1。", "你健身太多次了，娱乐太单调。试试其他的吧！"},
    {"Button_add1_b3", 3000, 2, -1, "花费3000：心情+2，名声-1。", "你看演唱会太多次了，对眼睛不好。试试其他的吧！"},
    {"Button_add2_b1", 5000, 3, -3, "花费5000：心情+3，名声-3。", "你洗桑拿太多次了，对生育不好。试试其他的吧！"},
    {"Button_add2_b2", 6000, 2, 1, "花费6000：心情+2，名声+1。", "你打高尔夫球太多次了，对手不好。试试其他的吧！"},
    {"Button_add2_b3", 7000, 4, -2, "花费7000：心情+4，名声-2。", "你逛夜店太多次了，对耳朵不好。试试其他的吧！"},
    {"Button_add3_b1", 20000, 5, 5, "花费20000：心情+5，名声+5。",
     "你去马尔代夫度假太多次了。世界那么大，试试其他的吧！"},
    {"Button_add3_b2", 30000, 3, 8, "花费30000：心情+3，名声+8。",
     "你去印度朝圣太多次了。我佛慈悲为怀，试试其他的吧！"},
    {"Button_add3_b3", 50000, 10, 4, "花费50000：心情+10，名声+4。",
     "你去巴黎旅游太多次了，容易审美疲劳。试试其他的吧！"},
}};

namespace {

bool isShown_ = false;
// The open dialog, for its done marks.
std::weak_ptr<platform::Node> root_;

// Money is checked before the repeat, so a player who is short of cash and has already done the
// activity sees the money message. Nothing is charged here.
void onActivity(Stage& stage, int index) {
  const auto& activity = YuleDialog::ACTIVITIES[index - 1];
  if (!PlayerTotalMoney::canAffordNum(activity.cost, 1)) {
    ErrorBigDialog::show(stage, YuleDialog::NOT_AFFORDABLE);
    return;
  }
  if (Yule_playedData::is_played(index)) {
    ErrorBigDialog::show(stage, activity.doneRefusal);
    return;
  }
  QuedingxiaofeiDialog::show(stage, activity.confirmation, YuleDialog::processByIndex, index);
}

}  // namespace

bool YuleDialog::isDialogShown() { return isShown_; }
void YuleDialog::setDialogShown() { isShown_ = true; }
void YuleDialog::setDialogNotShown() { isShown_ = false; }

void YuleDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "YuleDialog", GameConstant::DialogLayer1);
  setDialogShown();
  root_ = root;
  DialogFrame::wireCloseButton(root, "Button_guanbi", setDialogNotShown);
  // The button handlers hold the stage weakly, so a button in the scene does not keep its own
  // stage alive; a press after the stage is gone does nothing.
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());
  for (int index = 1; index <= COUNT; ++index) {
    auto button = DialogFrame::wireButton(root, ACTIVITIES[index - 1].button, [weakStage, index] {
      if (auto stage = weakStage.lock()) onActivity(*stage, index);
    });
    if (button) button->setSwallowTouches(false);
  }
  updateYiwanMark();
}

void YuleDialog::updateYiwanMark() {
  auto root = root_.lock();
  // The node can outlive its place in the scene if something else still holds it, so a root
  // without a parent also counts as closed.
  if (!root || !root->hasParent()) return;
  for (int index = 1; index <= COUNT; ++index)
    if (auto mark = root->findByName("Image_yiwan_mark" + std::to_string(index)))
      mark->setVisible(Yule_playedData::is_played(index));
}

void YuleDialog::processByIndex(int index) {
  if (index < 1 || index > COUNT) return;
  const auto& activity = ACTIVITIES[index - 1];
  PlayerInfo_Jiankang_data::add(activity.health);
  // minus takes the size of the loss: a reputation of -3 becomes minus(3). A reputation of 0, as
  // in activity 2, calls neither branch.
  if (activity.reputation < 0) PlayerInfo_mingsheng_data::minus(-activity.reputation);
  if (activity.reputation > 0) PlayerInfo_mingsheng_data::add(activity.reputation);
  PlayerInfo::update_jiangkan_xinyu();
  PlayerTotalMoney::minusPlayerTotalMoney(activity.cost);
  PlayerInfo::updatePlayerTotalMoney();
  // Must come before updateYiwanMark, which reads the played record; the other way round, the new
  // mark would stay hidden.
  Yule_playedData::set_played(index);
  updateYiwanMark();
}
