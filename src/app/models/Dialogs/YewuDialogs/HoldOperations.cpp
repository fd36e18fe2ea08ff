/*
 * Carries out a hold operation picked by its caozuo text and words the figures and refusals shown
 * for it. perform runs its checks first and returns at the first refusal, so a refused operation
 * changes neither holds nor money. Past the checks it changes the hold counts, redraws through
 * refresh and books the money last, through pay or earn. The texts count in 万元 (10000 yuan) while
 * perform multiplies yuan prices from the header, so a price and its text must change together.
 */
#include "app/models/Dialogs/YewuDialogs/HoldOperations.h"

#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/Warehouse/Warehouse.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/scenes/Stage.h"

namespace HoldOperations {

namespace {

// The panel callback may be null; the label of Warehouse is redrawn either way.
void refresh(void (*refreshPanel)()) {
  if (refreshPanel) refreshPanel();
  Warehouse::set_KeyongBili_Label();
}

void pay(double amount) {
  PlayerTotalMoney::minusPlayerTotalMoney(amount);
  PlayerInfo::updatePlayerTotalMoney();
}

void earn(double amount) {
  PlayerMoney::addPlayerMoney(amount);
  PlayerInfo::updatePlayerTotalMoney();
}

// Giving up n extra holds: refused unless that many are in use and free.
bool canGiveUp(Stage& stage, const std::string& caozuo, int n, const char* tooFewRefusal) {
  if (!Warehouse_Ewai::canChuzu_EwaiHuocang(n)) {
    ErrorDialog::show(stage, tooFewRefusal);
    return false;
  }
  const int free = Warehouse_kefang_cnt::getKefangCnt();
  // n equal to free passes and leaves no free hold: with 5 free, 5 go through and 6 are refused.
  if (n > free) {
    ErrorDialog::show(stage, notEnoughFreeText(caozuo, free));
    return false;
  }
  return true;
}

// n / 2 with ".5" for an odd n.
std::string half(long long n) { return std::to_string(n / 2) + (n % 2 ? ".5" : ""); }

}  // namespace

// Rests on nameOf giving "" for unknown text, so a new operation counts as one as soon as it has a
// name there.
bool isOperation(const std::string& caozuo) { return !nameOf(caozuo).empty(); }

std::string nameOf(const std::string& caozuo) {
  if (caozuo == ZUYONG) return "租用";
  if (caozuo == YONGJIU_GOUMAI) return "永久购买";
  if (caozuo == CHUZU) return "出租";
  if (caozuo == MAICHU) return "永久卖出";
  return "";
}

std::string outcomeText(const std::string& caozuo, int n) {
  // Widened before multiplying: 30000000 holds times 100 is 3000000000, more than a 32-bit int can
  // hold.
  const long long count = n;
  if (caozuo == ZUYONG) return "共需要花费" + std::to_string(count) + "万元";
  if (caozuo == YONGJIU_GOUMAI) return "共需要花费" + std::to_string(100 * count) + "万元";
  // Half a 万元 per hold, kept in integers: 3 holds give "1.5", 4 give "2". Zero has its own
  // wording.
  if (caozuo == CHUZU) return n == 0 ? "今年结束时可获得0万元" : "出租到年末，你可获得" + half(count) + "万元";
  if (caozuo == MAICHU) return "你可获得" + std::to_string(50 * count) + "万元";
  return "";
}

std::string notEnoughFreeText(const std::string& caozuo, int free) {
  return "你的空闲货仓只有" + std::to_string(free) + "个，不够" + nameOf(caozuo) + "！请先卖出一些货物。";
}

void perform(Stage& stage, const std::string& caozuo, int n, void (*refreshPanel)()) {
  if (caozuo == ZUYONG) {
    if (!PlayerTotalMoney::canAffordNum(RENT_PRICE, n)) return ErrorDialog::show(stage, NOT_ENOUGH_MONEY);
    // Renting raises the maximum and the free count together; buying below raises the earned holds
    // and the free count instead.
    Warehouse_kefang_cnt::add_MaxkefangCnt(n);
    Warehouse_kefang_cnt::add_kefangCnt(n);
    refresh(refreshPanel);
    pay(RENT_PRICE * n);
  } else if (caozuo == YONGJIU_GOUMAI) {
    if (!PlayerTotalMoney::canAffordNum(BUY_PRICE, n)) return ErrorDialog::show(stage, NOT_ENOUGH_MONEY);
    // The limit on earned holds is tested before the first change, so a refusal here needs no
    // undoing.
    if (!Warehouse_Ewai_dulvar::can_add_dulvar_huocang(n)) return ErrorDialog::show(stage, TOO_MANY_EARNED);
    Warehouse_Ewai_dulvar::add_dulvar_huocang(n);
    Warehouse_kefang_cnt::add_kefangCnt(n);
    GameDataRW::writeEwaiHuocang();
    refresh(refreshPanel);
    pay(BUY_PRICE * n);
  } else if (caozuo == CHUZU) {
    if (!canGiveUp(stage, caozuo, n, NOT_ENOUGH_TO_RENT_OUT)) return;
    Warehouse_Ewai_chuzu::save(n);
    Warehouse_Ewai::minusChuzu_EwaiHuocang(n);
    Warehouse_kefang_cnt::minus_kefangCnt(n);
    refresh(refreshPanel);
    // Paid now: after the run ends, cash is never used again.
    earn(RENT_OUT_INCOME * n);
    // Zero holds pass through the whole branch but bring no news.
    if (n != 0) NewsDialog::show(stage, "货仓信息", "", "你的额外货仓已出租！");
  } else if (caozuo == MAICHU) {
    if (!canGiveUp(stage, caozuo, n, NOT_ENOUGH_TO_SELL)) return;
    Warehouse_Ewai::minusChuzu_EwaiHuocang(n);
    Warehouse_kefang_cnt::minus_kefangCnt(n);
    GameDataRW::writeEwaiHuocang();
    refresh(refreshPanel);
    earn(SELL_INCOME * n);
  }
}

}  // namespace HoldOperations
