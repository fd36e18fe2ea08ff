/*
 * Turns the kind of the player's deposit into a table of cases, draws one case and a percent
 * inside it, applies the percent to the deposit and shows the matching news. The kinds share one
 * routine and differ only in their tables, so odds and ranges are changed there. The money labels
 * are refreshed after the move, since they read the deposit anew.
 */
#include "app/models/JinrongShichang/Cunkuan_zhangdie.h"

#include <cstdlib>
#include <span>
#include <string>

#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "platform/Random.h"

namespace {

// Rows must be in ascending order of rTo and the last should reach 10, the highest draw.
struct DepositCase {
  int rTo;     // the case covers the case draws up to rTo (after the previous case)
  int pLo, pHi;  // signed percent, both ends included
  const char* source;
  const char* message;
  const char* imageId;
};

constexpr DepositCase kYinhang[] = {
    {10, 1, 3, "银行业日报", "利率达到百分之", "yinhang_change1"},
};
// The gaps between the rTo values are the odds: 1-7 is seven in ten, 8 one in ten, 9-10 two in
// ten.
constexpr DepositCase kP2P[] = {
    {7, 5, 10, "网贷之家快讯", "收益迅速增长百分之", "P2P_change1"},
    {8, 20, 30, "互联网金融周刊", "收入激增百分之", "P2P_change2"},
    {10, -30, -10, "理财风险通报", "收入降低百分之", "P2P_change3"},
};
constexpr DepositCase kGupiao[] = {
    {2, 60, 70, "证券时报", "Y公司股价暴增百分之", "gupiao_change1"},
    {6, 10, 20, "财经早报", "Y公司股票上升百分之", "gupiao_change2"},
    {9, -20, -1, "股市晚报", "Y公司股价受挫下跌百分之", "gupiao_change3"},
    {10, -50, -40, "金融内参", "Y公司股票狂跌百分之", "gupiao_change4"},
};

// A kind with one case draws no case; the others draw r from 1 to 10 first.
void move(Stage& stage, std::span<const DepositCase> cases) {
  const int r = cases.size() == 1 ? 1 : platform::Random::uniform(1, 10);
  // Starting from the last row keeps the pointer valid even if no row matched.
  const DepositCase* chosen = &cases.back();
  for (const auto& c : cases) {
    if (r <= c.rTo) {
      chosen = &c;
      break;
    }
  }
  const int p = platform::Random::uniform(chosen->pLo, chosen->pHi);
  PlayerCunkuan::addCunkuan_percent(p);
  // The message already says rise or fall, so the sign is dropped: -15 is applied to the deposit
  // but printed as 15.
  UniqueNewsDialog::show(stage, chosen->source, chosen->imageId, chosen->message + std::to_string(std::abs(p)));
}

}  // namespace

void Cunkuan_zhangdie::change(Stage& stage) {
  if (PlayerCunkuanType::isType_Yinhang()) {
    yinhang_change(stage);
  } else if (PlayerCunkuanType::isType_P2P()) {
    P2P_change(stage);
  } else if (PlayerCunkuanType::isType_Gupiao()) {
    gupiao_change(stage);
  } else {
    randomZhangDieNews(stage);
  }
  PlayerInfo::updatePlayerTotalMoney();
}

void Cunkuan_zhangdie::yinhang_change(Stage& stage) { move(stage, kYinhang); }
void Cunkuan_zhangdie::P2P_change(Stage& stage) { move(stage, kP2P); }
void Cunkuan_zhangdie::gupiao_change(Stage& stage) { move(stage, kGupiao); }

void Cunkuan_zhangdie::randomZhangDieNews(Stage& stage) {
  switch (platform::Random::uniform(1, 3)) {
    case 1: yinhang_change(stage); break;
    case 2: P2P_change(stage); break;
    default: gupiao_change(stage); break;
  }
}
