#include "app/models/TopInfo/TopInfo.h"

#include <string>

#include "app/models/GameTime/GameTime.h"
#include "app/scenes/Stage.h"

void TopInfo::setFromMainStage(const platform::Label::Ptr& label) { Label_shijian = label; }

void TopInfo::init(Stage& /*stage*/) {
  GameTime::initTotalTime();
  updateTimeLabel();
}

void TopInfo::passOneWeek(Stage& stage) {
  const bool over = GameTime::passOneWeek();
  updateTimeLabel();
  if (over) stage.showBottom_jieshu();
}

void TopInfo::updateTimeLabel() {
  auto label = Label_shijian.lock();
  if (!label) return;
  const int used = GameTime::getUsedTime();
  // Set on every update so that a new run returns to the normal font.
  label->setFont(used >= RED_FROM_WEEK ? RED_FONT : NORMAL_FONT);
  label->setString(std::to_string(used) + "/" + std::to_string(GameTime::getTotalTime()));
}
