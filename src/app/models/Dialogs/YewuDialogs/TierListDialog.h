// The design shared by the house, car and date lists: ten tiers at their current prices, the
// mark of this run's purchase, the ever-bought pictures, the player's total money and a buy
// button that refuses or opens the purchase confirmation. MaifangDialog, XuancheDialog and
// PaomeiDialog are thin modules over one TierListDialog each.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"

class Stage;

// Everything that sets one list apart from the other two.
struct TierListKind {
  const char* module;           // layout and folder name
  const char* kind;             // passed to the confirmation
  const char* everBoughtStem;   // ever-bought picture of tier i: stem + i + ".png"
  double (*price)(int tier);
  bool (*canAfford)(int tier);
  std::string (*name)(int tier);
  bool (*goalReached)();
  int (*goalTier)();
  bool (*everBought)(int tier);
  const char* goalReachedRefusal;
  bool needsReputation;         // dates: a reputation of at least 95
  const char* notAffordableRefusal;
};

class TierListDialog {
 public:
  static constexpr int TIERS = 10;
  static constexpr int MIN_REPUTATION = 95;
  static constexpr const char* REPUTATION_REFUSAL = "你的名声太差，妹子不愿意和你约会！";

  // `refreshModule` is the owning module's updateYimaiImage, handed to the confirmation.
  TierListDialog(const TierListKind& kind, void (*refreshModule)()) : kind_(kind), refreshModule_(refreshModule) {}

  bool isDialogShown() const { return isShown_; }
  void setDialogShown() { isShown_ = true; }
  void setDialogNotShown() { isShown_ = false; }
  void show(Stage& stage);
  void updateYimaiImage();
  void initChooseMark(const platform::Node::Ptr& dialog);
  void hideAllChooseMark();
  void setChooseMarkShow_I(int index);
  void updateTotalMoney();
  // The tier the buy button acts on: the last one tapped in this launch, if any.
  std::optional<int> choosenIndex() const { return choosenIndex_; }

 private:
  void onBuy(Stage& stage);
  platform::Button::Ptr tierButton(int tier) const;

  const TierListKind& kind_;
  void (*refreshModule_)();
  bool isShown_ = false;
  std::optional<int> choosenIndex_;
  std::weak_ptr<platform::Node> root_;
  std::weak_ptr<platform::Label> totalMoney_;
};
