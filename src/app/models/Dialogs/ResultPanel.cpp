/*
 * Fills and wires what a result dialog has in common, on a root that its caller has already
 * opened. The functions keep no state of their own: the goals come from GameGoal, the vouchers go
 * to VeskJiangquan and the paid mark to ResultJudger. WinDialog wires the buttons first, then
 * fills names and pictures, then pays.
 */
#include "app/models/Dialogs/ResultPanel.h"

#include <memory>

#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/GameState/GameState.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/models/ShareManager/ShareManager.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/scenes/Stage.h"
#include "platform/ImageView.h"

namespace ResultPanel {

void showGoalNames(const platform::Node::Ptr& root) {
  DialogFrame::setLabel(root, "Label_fangzi", GameGoal::getFangzi_name());
  DialogFrame::setLabel(root, "Label_chezi", GameGoal::getChezi_name());
  DialogFrame::setLabel(root, "Label_meizi", GameGoal::getMeizi_name());
}

void updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                  const platform::Node::Ptr& Image_meizi) {
  const std::pair<const platform::Node::Ptr&, std::string> images[] = {
      {Image_fangzi, GameGoal::getFangzi_Image()},
      {Image_chezi, GameGoal::getChezi_Image()},
      {Image_meizi, GameGoal::getMeizi_Image()},
  };
  // The cast yields null both for a missing node and for one that is not an ImageView, so either
  // is skipped.
  for (const auto& [node, picture] : images)
    if (auto image = std::dynamic_pointer_cast<platform::ImageView>(node)) image->loadTexture(picture);
}

void updateImages(const platform::Node::Ptr& root) {
  // The found pointers are temporaries that live until this call returns, which is as long as the
  // references in `images` need them.
  updateImages(root->findByName("Image_fangzi"), root->findByName("Image_chezi"), root->findByName("Image_meizi"));
}

void wireButtons(Stage& stage, const platform::Node::Ptr& root, std::string_view playAgainButton,
                 DialogFrame::Action setNotShown) {
  auto weakStage = std::weak_ptr<Stage>(std::static_pointer_cast<Stage>(stage.shared_from_this()));
  auto close = DialogFrame::closer(root, setNotShown);
  DialogFrame::wireButton(root, playAgainButton, [close, weakStage] {
    close();
    // PLAY has to be set before the start dialog opens: StartDialog::show asks isInPlay() whether
    // to keep the money for a cancel.
    GameState::setGamePlay();
    if (auto s = weakStage.lock()) StartDialog::show(*s);
  });
  DialogFrame::wireButton(root, "Button_quxiao_youxi", close);
  DialogFrame::wireButton(root, "Button_yaoqing_haoyou", ShareManager::yaoqing);
}

// A second call pays again, so the caller guards it, as WinDialog does with its shown flag.
void payVouchers(int reward) {
  VeskJiangquan::add(reward);
  GameDataRW::writeVeskJiangquan();
  ResultJudger::setRunHasResult(true);
}

}  // namespace ResultPanel
