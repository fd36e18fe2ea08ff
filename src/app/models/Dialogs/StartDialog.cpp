/*
 * Prepares a new run's money and trades vouchers against cash until the player starts or cancels.
 * show() keeps the money of a run in play, resets it, notes the vouchers and opens the dialog. A
 * press on an exchange button makes one transfer and marks a hold, which step() turns into
 * repeats. Starting drops the kept money and begins the run, while cancelling puts back vouchers
 * and money. The state is file-level, so each opening has to reset it.
 */
#include "app/models/Dialogs/StartDialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/Game.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameState/GameState.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_3.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/scenes/Stage.h"
#include "platform/Button.h"
#include "platform/Label.h"

namespace {

// Ticks of a hold that only wait before the repeat starts.
constexpr int kHoldWaitTicks = 3;

// One exchange button: its node name, the test that must pass, and the transfer, which checks
// nothing itself.
struct Exchange {
  const char* button;
  bool (*allowed)();
  void (*transfer)();
};

// One voucher trades for one unit of cash, here and in the reverse below, so a transfer keeps
// their sum.
void vouchersToCash(int n) {
  VeskJiangquan::minus(n);
  PlayerMoney::addPlayerMoney(n);
}
void cashToVouchers(int n) {
  PlayerMoney::minusPlayerMoney(n);
  VeskJiangquan::add(n);
}

// The position in this table is also the index into holds_, whose size is taken from it.
const std::array<Exchange, 4> kExchanges = {{
    {"Button_add_xianjin", VeskJiangquan::isMoreThan1000, [] { vouchersToCash(1000); }},
    {"Button_minus_xianjin", PlayerMoney::isMoneyMoreThan5000, [] { cashToVouchers(1000); }},
    {"Button_add_xianjin_10wan", VeskJiangquan::isMoreThan10wan, [] { vouchersToCash(100000); }},
    {"Button_minus_xianjin_10wan", PlayerMoney::isMoneyMoreThan10wan5qian, [] { cashToVouchers(100000); }},
}};

// `ticks` counts the waiting steps since the press and stops at kHoldWaitTicks.
struct Hold {
  bool held = false;
  int ticks = 0;
};

// The money of a run in play when the dialog opened over it: cancelling gives it back, so
// opening the dialog from a run and thinking better of it costs the run nothing.
struct RunMoney {
  double cash = 0;
  double deposit = 0;
  int kind = PlayerCunkuanType::NO_CUNKUAN;
};

bool isShown_ = false;
// The vouchers at opening. Cancelling sets this number back, which undoes the transfers however
// many there were.
int init_jiangquan_num_ = 0;
std::array<Hold, kExchanges.size()> holds_;
// Empty when no run was in play at opening; a cancel then has no money to give back.
std::optional<RunMoney> runMoney_;
std::weak_ptr<platform::Label> Label_jiangjuan_num;
std::weak_ptr<platform::Label> Label_chushi_xianjin;

// Needed at opening, start and cancel: step() runs even while the dialog is closed, so a hold left
// behind would go on moving money.
void endEveryHold() { holds_.fill({}); }

// Reads the kind back through the three type tests so that setDepositKind can restore it; if none
// holds, there is no deposit.
int depositKind() {
  if (PlayerCunkuanType::isType_Yinhang()) return PlayerCunkuanType::YINHANG;
  if (PlayerCunkuanType::isType_P2P()) return PlayerCunkuanType::P2P;
  if (PlayerCunkuanType::isType_Gupiao()) return PlayerCunkuanType::GUPIAO;
  return PlayerCunkuanType::NO_CUNKUAN;
}

void setDepositKind(int kind) {
  switch (kind) {
    case PlayerCunkuanType::YINHANG: PlayerCunkuanType::setType_Yinhang(); break;
    case PlayerCunkuanType::P2P: PlayerCunkuanType::setType_P2P(); break;
    case PlayerCunkuanType::GUPIAO: PlayerCunkuanType::setType_Gupiao(); break;
    default: PlayerCunkuanType::setType_No_cunkuan(); break;
  }
}

void transferIfAllowed(const Exchange& e) {
  // When the source runs short the hold stays marked, and later ticks simply end here.
  if (!e.allowed()) return;
  e.transfer();
  StartDialog::updateJiangquan_xianjin();
}

void onStart(Stage& stage) {
  endEveryHold();
  // The player has committed to a new run, so the old run's money must not come back.
  runMoney_.reset();
  GameState::setGamePlay();
  ResultJudger::setRunHasResult(false);
  Game::start(stage);
  stage.showBottom_shichang();
  stage.setWorkButtonsEnable();
  // The transfers make no save call of their own; the vouchers are written on start here, or on
  // cancel after being set back.
  GameDataRW::writeVeskJiangquan();
  if (TeachState::get()) TeachScene_3::removeTeach3(stage);
}

void onCancel() {
  endEveryHold();
  VeskJiangquan::set(init_jiangquan_num_);
  GameDataRW::writeVeskJiangquan();
  // Without kept money the cash is left as it is, since the next show() resets it.
  if (runMoney_) {
    PlayerMoney::setPlayerMoney(runMoney_->cash);
    PlayerCunkuan::setPlayerCunkuan(runMoney_->deposit);
    setDepositKind(runMoney_->kind);
    // Comes after cash, deposit and kind are all restored, so the total is refreshed from the old
    // run's values.
    PlayerInfo::updatePlayerTotalMoney();
    runMoney_.reset();
  }
}

void wireExchange(const platform::Node::Ptr& root, std::size_t i) {
  auto button = root->find<platform::Button>(kExchanges[i].button);
  if (!button) return;
  // A press, not a click: the click sound and the first transfer come at once, the repeat
  // follows from step() while the finger stays down.
  button->onPress([i] {
    DialogFrame::playClick();
    transferIfAllowed(kExchanges[i]);
    holds_[i].held = true;
  });
  // Clears the tick count as well, so the next press waits in full before repeating.
  button->onRelease([i] { holds_[i] = {}; });
}

}  // namespace

bool StartDialog::isDialogShown() { return isShown_; }
void StartDialog::setDialogShown() { isShown_ = true; }
void StartDialog::setDialogNotShown() { isShown_ = false; }

void StartDialog::show(Stage& stage) {
  if (isShown_) return;
  runMoney_.reset();
  // Must come before initAllMoney(): a run holding 12,000 in cash gets 12,000 back on cancel,
  // whereas a later reading would keep the reset 5,000.
  if (GameState::isInPlay())
    runMoney_ = RunMoney{PlayerMoney::getPlayerMoney(), PlayerCunkuan::getPlayerCunkuan(), depositKind()};
  PlayerTotalMoney::initAllMoney();
  PlayerInfo::updatePlayerTotalMoney();
  // Taken before the exchange buttons are wired, so no transfer is included in it.
  init_jiangquan_num_ = VeskJiangquan::get();
  endEveryHold();

  auto root = DialogFrame::open(stage, "StartDialog", GameConstant::DialogLayer1);
  setDialogShown();
  auto weakStage = std::weak_ptr<Stage>(std::dynamic_pointer_cast<Stage>(stage.shared_from_this()));
  auto close = DialogFrame::closer(root, setDialogNotShown);

  DialogFrame::wireButton(root, "Button_kaishi_youxi", [close, weakStage] {
    close();
    if (auto s = weakStage.lock()) onStart(*s);
  });
  // Not wireButton: in tutorial mode the cancel is silent as well as inert.
  if (auto cancel = root->find<platform::Button>("Button_quxiao_youxi")) {
    cancel->onClick([close] {
      if (TeachState::get()) return;
      DialogFrame::playClick();
      close();
      onCancel();
    });
  }
  for (std::size_t i = 0; i < kExchanges.size(); ++i) wireExchange(root, i);

  Label_jiangjuan_num = root->find<platform::Label>("Label_jiangjuan_num");
  Label_chushi_xianjin = root->find<platform::Label>("Label_chushi_xianjin");
  updateJiangquan_xianjin();
}

// The press has already made one transfer. Ticks 1 to 3 of a hold just count, and tick 4 and those
// after it transfer: holding a 1,000 button for 10 ticks moves 1,000 + 7 x 1,000 = 8,000, as long
// as the test allows it.
void StartDialog::step() {
  for (std::size_t i = 0; i < kExchanges.size(); ++i) {
    auto& hold = holds_[i];
    if (!hold.held) continue;
    if (hold.ticks < kHoldWaitTicks) {
      ++hold.ticks;
    } else {
      transferIfAllowed(kExchanges[i]);
    }
  }
}

void StartDialog::updateJiangquan_xianjin() {
  // The labels are held weakly, so a call after the dialog is gone changes nothing.
  if (auto label = Label_jiangjuan_num.lock()) label->setString(std::to_string(VeskJiangquan::get()));
  if (auto label = Label_chushi_xianjin.lock())
    label->setString(std::to_string(static_cast<long long>(PlayerMoney::getPlayerMoney())));
}
