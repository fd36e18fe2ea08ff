/*
 * Opens the hold panel, one at a time under isShown_, and wires its buttons. An operation button
 * opens the count dialog from its row in kOperations, handing over its caozuo text and
 * update_huocang_nums_label. That callback lets HoldOperations redraw the counts here after a
 * change, without knowing this panel.
 */
#include "app/models/Dialogs/YewuDialogs/KucunDialog.h"

#include <memory>
#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/YewuDialogs/HoldCountDialog.h"
#include "app/models/Dialogs/YewuDialogs/HoldOperations.h"
#include "app/models/Dialogs/YewuDialogs/StaticPageDialogs.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/scenes/Stage.h"

namespace {

bool isShown_ = false;
// Weak, so the panel is not kept alive from here and a redraw after it is gone does nothing.
std::weak_ptr<platform::Node> root_;

using CountDialogShow = void (*)(Stage&, HoldCountDialog::PanelRefresh, const std::string&);

struct OperationButton {
  const char* button;
  const char* caozuo;
  CountDialogShow countDialog;
};

// The caozuo text is what HoldOperations compares against, so a new row also needs its branches in
// nameOf, outcomeText and perform.
const OperationButton kOperations[] = {
    {"Button_zuyong", HoldOperations::ZUYONG, ShuruDialog::show},
    {"Button_yongjiu_goumai", HoldOperations::YONGJIU_GOUMAI, ShuruDialog::show},
    {"Button_chuzu", HoldOperations::CHUZU, ZushouDialog::show},
    {"Button_maichu", HoldOperations::MAICHU, ZushouDialog::show},
};

std::string holds(int n) { return std::to_string(n) + "个"; }

}  // namespace

bool KucunDialog::isDialogShown() { return isShown_; }
void KucunDialog::setDialogShown() { isShown_ = true; }
void KucunDialog::setDialogNotShown() { isShown_ = false; }

void KucunDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "KucunDialog", GameConstant::DialogLayer1);
  setDialogShown();
  // Must be set before the label update at the end of show, which finds the panel through root_.
  root_ = root;
  // The click handlers hold the stage weakly, so a wired button does not keep it alive; a click
  // after the stage is gone does nothing.
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());
  for (const auto& operation : kOperations) {
    // The row is copied into the handler; it holds just pointers, so the copy is cheap.
    DialogFrame::wireButton(root, operation.button, [weakStage, operation] {
      if (auto stage = weakStage.lock()) operation.countDialog(*stage, update_huocang_nums_label, operation.caozuo);
    });
  }
  DialogFrame::wireButton(root, "Button_help", [weakStage] {
    if (auto stage = weakStage.lock()) KucunHelpDialog::show(*stage);
  });
  DialogFrame::wireCloseButton(root, "Button_guanbi", setDialogNotShown);
  update_huocang_nums_label();
}

void KucunDialog::update_huocang_nums_label() {
  auto root = root_.lock();
  if (!root) return;
  DialogFrame::setLabel(root, "Label_jiben_huocang_num", holds(Warehouse_kefang_cnt::getBasicMax_huocang_cnt()));
  DialogFrame::setLabel(root, "Label_dulvar_huocang_num", holds(Warehouse_Ewai_dulvar::get_dulvar_huocang()));
  DialogFrame::setLabel(root, "Label_tuhao_huocang_num", holds(Warehouse_Ewai_tuhao::get_tuhao_huocang()));
  DialogFrame::setLabel(root, "Label_suoyou_huocang_num", holds(Warehouse_kefang_cnt::getAll_huocang_cnt()));
}
