/*
 * Asks for a count and carries out a stock operation with it, in one implementation serving two
 * dialogs. The static classes ShuruDialog and ZushouDialog forward to one file-level instance
 * each. show() stores the operation, opens the layout and updates the outcome text as the player
 * types; OK passes the operation and the count to HoldOperations and then closes.
 */
#include "app/models/Dialogs/YewuDialogs/HoldCountDialog.h"

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/Dialogs/YewuDialogs/HoldOperations.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/scenes/Stage.h"
#include "platform/Application.h"
#include "platform/Label.h"

namespace {

// Where the entry box sits: over the dialog's entry field, left of and above the screen centre.
platform::Vec2 entryPosition() { return {platform::Screen::cx() - 20, platform::Screen::cy() + 20}; }

// These live as long as the program, so the `this` captured by the button and text handlers stays
// valid. Each has its own flag, so one being open does not block the other.
HoldCountDialog shuru("ShuruDialog");
HoldCountDialog zushou("ZushouDialog");

}  // namespace

void HoldCountDialog::show(Stage& stage, PanelRefresh KucunDialog, const std::string& caozuo_text) {
  if (isShown_) return;
  // Checked before anything opens or the flag is set, so an unknown operation leaves no trace.
  if (!HoldOperations::isOperation(caozuo_text)) return;
  // Stored because the handlers read it later; the shown check above keeps it from changing while
  // the dialog is open.
  self_caozuo_text = caozuo_text;
  auto root = DialogFrame::open(stage, module_, GameConstant::DialogLayer1);
  setDialogShown();

  DialogFrame::setLabel(root, "Label_kucun_caozuo", HoldOperations::nameOf(caozuo_text));
  auto outcome = root->find<platform::Label>("Label_deshi_neirong");
  // The outcome for a count of 0, shown until the text first changes.
  if (outcome) outcome->setString(HoldOperations::outcomeText(caozuo_text, 0));

  if (auto placeholder = root->findByName("TextField_input")) placeholder->hide();
  // Created on the stage and not under root, which is why it is also handed to the closer below.
  auto input = NumericEntryBox::create(stage, entryPosition());
  input->setName(kEntryBox);
  input_ = input;
  std::weak_ptr<platform::Label> weakOutcome = outcome;
  // Holds the label weakly, so a late text change after the label is gone does nothing.
  input->onTextChanged([this, weakOutcome](const std::string& text) {
    if (auto label = weakOutcome.lock())
      label->setString(HoldOperations::outcomeText(self_caozuo_text, NumericEntryBox::readCount(text)));
  });

  auto close = DialogFrame::closer(root, [this] { setDialogNotShown(); }, {input});
  std::weak_ptr<Stage> weakStage = std::dynamic_pointer_cast<Stage>(stage.shared_from_this());
  DialogFrame::wireButton(root, "Button_queding", [this, close, weakStage, KucunDialog] {
    // Runs before close() because getInputNum() reads the entry box, and without the box the count
    // would be 0.
    if (auto stage = weakStage.lock()) HoldOperations::perform(*stage, self_caozuo_text, getInputNum(), KucunDialog);
    // Closes whether carried out or refused; a refusal's message box stays over the panel.
    close();
  });
  DialogFrame::wireButton(root, "Button_quxiao", close);
}

// Works from the text at the moment of the call; with no box, before the first opening or after
// closing, it gives 0.
int HoldCountDialog::getInputNum() const {
  auto input = input_.lock();
  return input ? NumericEntryBox::readCount(input->text()) : 0;
}

bool ShuruDialog::isDialogShown() { return shuru.isDialogShown(); }
void ShuruDialog::setDialogShown() { shuru.setDialogShown(); }
void ShuruDialog::setDialogNotShown() { shuru.setDialogNotShown(); }
// `KucunDialog` is a refresh callback here, passed through to HoldOperations::perform when OK is
// pressed.
void ShuruDialog::show(Stage& stage, HoldCountDialog::PanelRefresh KucunDialog, const std::string& caozuo_text) {
  shuru.show(stage, KucunDialog, caozuo_text);
}
int ShuruDialog::getInputNum() { return shuru.getInputNum(); }

bool ZushouDialog::isDialogShown() { return zushou.isDialogShown(); }
void ZushouDialog::setDialogShown() { zushou.setDialogShown(); }
void ZushouDialog::setDialogNotShown() { zushou.setDialogNotShown(); }
void ZushouDialog::show(Stage& stage, HoldCountDialog::PanelRefresh KucunDialog, const std::string& caozuo_text) {
  zushou.show(stage, KucunDialog, caozuo_text);
}
int ZushouDialog::getInputNum() { return zushou.getInputNum(); }
