// What the win and lose results share: the run's three goals with their pictures, the reward
// and the rank move, and the buttons both offer.
#pragma once
#include <string_view>

#include "app/models/Dialogs/DialogFrame.h"
#include "platform/Node.h"

class Stage;

namespace ResultPanel {

// "Label_fangzi", "Label_chezi", "Label_meizi": the goals' names ("无" for a goal missed).
void showGoalNames(const platform::Node::Ptr& root);
// Puts each goal's share picture (or the "no" picture) into its image node; a missing node is
// skipped.
void updateImages(const platform::Node::Ptr& Image_fangzi, const platform::Node::Ptr& Image_chezi,
                  const platform::Node::Ptr& Image_meizi);
void updateImages(const platform::Node::Ptr& root);

// Play again (`button`): the click, the close, PLAY, then the start dialog on the stage.
// Close ("Button_quxiao_youxi"): the click and the close; the run stays paused.
// Invite ("Button_yaoqing_haoyou"): the click only, until sharing is in the game.
void wireButtons(Stage& stage, const platform::Node::Ptr& root, std::string_view playAgainButton,
                 DialogFrame::Action setNotShown);

// Adds the reward to the vouchers and saves them; marks the run as paid.
void payVouchers(int reward);

}  // namespace ResultPanel
