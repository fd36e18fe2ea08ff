// What the buy and sell dialogs share: their layout at DialogLayer1, the numeric entry box over
// the layout's "Input_num_pos" (the box lies on the scene, just below the screen centre, and is
// emptied when the player starts typing), and one close that removes both and clears the flag.
#pragma once
#include <string_view>

#include "app/models/Dialogs/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/Node.h"

class Stage;

struct GoodsCountDialog {
  static constexpr const char* kEntryBox = "EditBox_num";

  platform::Node::Ptr root;
  platform::EditBox::Ptr box;
  // Removes the layout and the box, then runs the afterClose given to open.
  DialogFrame::Action close;

  // Opens the module's layout and its entry box filled with `proposed`; "Button_guanbi" closes.
  static GoodsCountDialog open(Stage& stage, std::string_view module, int proposed, DialogFrame::Action afterClose);
};
