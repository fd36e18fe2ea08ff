/*
 * Assembles the layout, the entry box and their common close action, and hands all three back for
 * the caller to wire its own buttons.
 */
#include "app/models/Dialogs/GoodsCountDialog.h"

#include <string>

#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/GameConstant/GameConstant.h"
#include "platform/Application.h"

GoodsCountDialog GoodsCountDialog::open(Stage& stage, std::string_view module, int proposed,
                                        DialogFrame::Action afterClose) {
  GoodsCountDialog d;
  d.root = DialogFrame::open(stage, module, GameConstant::DialogLayer1);
  if (auto marker = d.root->findByName("Input_num_pos")) marker->hide();
  d.box = NumericEntryBox::create(stage, {platform::Screen::cx(), platform::Screen::cy() - 7});
  d.box->setName(kEntryBox);
  d.box->setText(std::to_string(proposed));
  // The box stores this handler, so a strong pointer to itself would keep it alive after closing.
  std::weak_ptr<platform::EditBox> weakBox = d.box;
  d.box->onEditingBegan([weakBox] {
    if (auto box = weakBox.lock()) box->setText("");
  });
  // Removing the layout alone would leave the box on the stage.
  d.close = DialogFrame::closer(d.root, std::move(afterClose), {d.box});
  DialogFrame::wireButton(d.root, "Button_guanbi", d.close);
  return d;
}
