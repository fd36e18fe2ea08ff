// The count dialogs of the hold panel, ShuruDialog (rent, buy) and ZushouDialog (rent out,
// sell): twins with the same nodes, each over its own numeric entry box. The player types a
// number of holds, sees what it costs or brings, and confirms.
#pragma once
#include <memory>
#include <string>

#include "platform/EditBox.h"

class Stage;

class HoldCountDialog {
 public:
  static constexpr const char* kEntryBox = "EditBox_huocang_num";
  // panelRefresh: the hold panel's update_huocang_nums_label.
  using PanelRefresh = void (*)();

  explicit HoldCountDialog(const char* module) : module_(module) {}

  bool isDialogShown() const { return isShown_; }
  void setDialogShown() { isShown_ = true; }
  void setDialogNotShown() { isShown_ = false; }
  void show(Stage& stage, PanelRefresh KucunDialog, const std::string& caozuo_text);
  // The count typed into this dialog's box (0 when none is open).
  int getInputNum() const;
  // The operation of the last opening.
  const std::string& caozuo() const { return self_caozuo_text; }

 private:
  const char* module_;
  bool isShown_ = false;
  std::string self_caozuo_text;
  std::weak_ptr<platform::EditBox> input_;
};

class ShuruDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage, HoldCountDialog::PanelRefresh KucunDialog, const std::string& caozuo_text);
  static int getInputNum();
};

class ZushouDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage, HoldCountDialog::PanelRefresh KucunDialog, const std::string& caozuo_text);
  static int getInputNum();
};
