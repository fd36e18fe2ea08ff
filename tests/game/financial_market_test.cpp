// The financial market: the house, car and date price scales and the weekly deposit move.
#include <gtest/gtest.h>

#include <set>

#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Cunkuan_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/JinrongShichang.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::ShownNews;

const std::string kNewsDir = "image/MainScene/NewsDialog/newTexts/";

class FinancialMarketTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // News shows only while the game is in play, so the tests that read it need this; the test for
    // play being off switches back to pause itself.
    GameState::setGamePlay();
  }
  // The one news of the week; fails unless exactly one shows.
  ShownNews onlyNews() {
    auto all = news();
    // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that returns a
    // value. That is why an empty list needs its own fallback at the return.
    EXPECT_EQ(all.size(), 1u);
    // Closes the news before returning, since one left open would swallow the news of the next
    // row.
    closeAllNews();
    return all.empty() ? ShownNews{} : all[0];
  }
};

struct PriceCase {
  int kind;  // 1 houses, 2 cars, 3 dates
  int r, p;  // case draw, percent draw (the size of a fall)
  const char* message;
  const char* imageId;
  double factor;
};

// Takes the same kind numbers as the draws, so a table row can name both the price to move and the
// scale to read.
double scaleOf(int kind) {
  return kind == 1 ? Fangjia_zhangdie::getTotalScale()
                   : kind == 2 ? Chejia_zhangdie::getTotalScale() : Meizi_zhangdie::getTotalScale();
}

TEST_F(FinancialMarketTest, EachPriceMoveHasItsRangeNewsAndFactor) {
  // The percent is drawn as a positive number even for a fall, and the case draw decides its sign:
  // 15 under case 9 becomes the factor 0.85.
  const PriceCase cases[] = {
      {1, 1, 35, "房价大涨百分之35", "Fangjia_zhangdie1", 1.35},
      {1, 8, 10, "本周涨幅百分之10", "Fangjia_zhangdie2", 1.10},
      {1, 9, 15, "房价大跌百分之15", "Fangjia_zhangdie3", 0.85},
      {2, 2, 20, "车价大涨百分之20", "Chejia_zhangdie1", 1.20},
      {2, 3, 3, "车价上涨百分之3", "Chejia_zhangdie2", 1.03},
      {2, 10, 7, "车价降低百分之7", "Chejia_zhangdie3", 0.93},
      {3, 1, 20, "姑娘们对男友的收入要求提高百分之20", "Meizi_zhangdie1", 1.20},
      {3, 5, 7, "姑娘们对男友的收入要求提高百分之7", "Meizi_zhangdie2", 1.07},
      {3, 9, 4, "姑娘们对男友的收入要求降低百分之4", "Meizi_zhangdie3", 0.96},
  };
  std::set<std::string> sources;
  for (const auto& c : cases) {
    // The scale carries over from row to row, so only the ratio is tested. The house rows lead
    // from 1 to 1.35, then 1.485, then about 1.262.
    const double before = scaleOf(c.kind);
    // Price move of this kind, then a bank news with no deposit (kind 1, 1 %).
    platform::Random::script({2, c.kind, c.r, c.p, 1, 1});
    JinrongShichang::change(*stage);
    expectScriptUsed();
    // All six draws must be consumed, which shows that the bank move was worked out as well. Its
    // news does not appear because the price news is already open, so exactly one is left to read.
    const auto shown = onlyNews();
    EXPECT_EQ(shown.neirong, c.message);
    EXPECT_EQ(shown.picture, kNewsDir + c.imageId + ".png");
    EXPECT_NE(shown.title, "市场动态");
    sources.insert(shown.title);
    EXPECT_DOUBLE_EQ(scaleOf(c.kind), before * c.factor) << c.imageId;
  }
  EXPECT_EQ(sources.size(), 9u) << "every case has a news source of its own";
}

TEST_F(FinancialMarketTest, PercentRangesAreChecked) {
  struct Range {
    int kind, r, lo, hi;
  };
  // Each row holds the price kind, a case draw and the lowest and highest percent allowed for that
  // case.
  const Range ranges[] = {{1, 1, 30, 40}, {1, 3, 1, 10}, {1, 9, 10, 20}, {2, 1, 10, 20}, {2, 3, 2, 5},
                          {2, 9, 3, 8},   {3, 1, 20, 30}, {3, 3, 1, 7},  {3, 9, 4, 10}};
  for (const auto& range : ranges) {
    for (int p : {range.lo, range.hi}) {
      platform::Random::script({2, range.kind, range.r, p});
      EXPECT_NO_THROW(JinrongShichang::Wujia_change(*stage)) << range.kind << " " << range.r << " " << p;
    }
    // A scripted value outside the range the code asks for raises std::logic_error. Two accepted
    // ends and two refused neighbours fix the range exactly: for a big house rise 30 and 40 pass,
    // while 29 and 41 throw.
    for (int p : {range.lo - 1, range.hi + 1}) {
      platform::Random::clearScript();
      platform::Random::script({2, range.kind, range.r, p});
      EXPECT_THROW(JinrongShichang::Wujia_change(*stage), std::logic_error) << range.kind << " " << range.r << " " << p;
    }
    // A draw that threw may still be waiting in the script, so it is cleared to keep it out of the
    // next row.
    platform::Random::clearScript();
    closeAllNews();
  }
}

TEST_F(FinancialMarketTest, HalfOfTheWeeksMoveNoPrice) {
  // The first draw decides about prices: 1 leaves them alone and 2 moves one. With 1 there is no
  // price kind, case or percent to draw, so the next number already belongs to the deposit news.
  platform::Random::script({1, 2, 5, 10});  // no price move; a P2P news without a deposit
  JinrongShichang::change(*stage);
  expectScriptUsed();
  EXPECT_EQ(Fangjia_zhangdie::getTotalScale(), 1);
  EXPECT_EQ(Chejia_zhangdie::getTotalScale(), 1);
  EXPECT_EQ(Meizi_zhangdie::getTotalScale(), 1);
  EXPECT_EQ(onlyNews().neirong, "收益迅速增长百分之10");
}

// Car falls are 3 to 8 %, so the equal rise and fall is shown on the house scale (1 to 10 % small
// rise, 10 to 20 % fall).
TEST_F(FinancialMarketTest, ARiseAndAnEqualFallLeaveTheScaleJustAbove099) {
  platform::Random::script({2, 1, 3, 10});
  JinrongShichang::Wujia_change(*stage);
  platform::Random::script({2, 1, 9, 10});
  JinrongShichang::Wujia_change(*stage);
  expectScriptUsed();
  // Repeats the calculation in the same form, so exact equality holds. In doubles 1.1 times 0.9
  // comes out a hair above 0.99, and that matters for the price below: a product just under 792000
  // would be rounded down to 791999.
  EXPECT_EQ(Fangjia_zhangdie::getTotalScale(), (1 + 10 / 100.0) * (1 + -10 / 100.0));
  EXPECT_GT(Fangjia_zhangdie::getTotalScale(), 0.99);
  EXPECT_LT(Fangjia_zhangdie::getTotalScale(), 0.99 + 1e-12);
  EXPECT_EQ(FangziInfo::getFangzi_price_I(1), 792000) << "the price is rounded down, not the scale";
}

TEST_F(FinancialMarketTest, DepositMovesByItsKind) {
  struct Case {
    void (*kind)();
    double deposit;
    std::vector<int> draws;
    double after;
    const char* message;
    const char* imageId;
  };
  // A bank deposit draws only a percent, while the other two kinds draw a case and then a percent.
  // Falls are drawn as negative numbers here, unlike the price moves. The result is rounded down:
  // 1 + -7 / 100.0 is slightly less than 0.93 as a double, so 1000 becomes 929 and not 930, and a
  // deposit of 1 halved becomes 0.
  const Case cases[] = {
      {PlayerCunkuanType::setType_Yinhang, 10000, {3}, 10300, "利率达到百分之3", "yinhang_change1"},
      {PlayerCunkuanType::setType_P2P, 10000, {7, 5}, 10500, "收益迅速增长百分之5", "P2P_change1"},
      {PlayerCunkuanType::setType_P2P, 10000, {8, 30}, 13000, "收入激增百分之30", "P2P_change2"},
      {PlayerCunkuanType::setType_P2P, 10000, {9, -30}, 7000, "收入降低百分之30", "P2P_change3"},
      {PlayerCunkuanType::setType_Gupiao, 1000, {2, 60}, 1600, "Y公司股价暴增百分之60", "gupiao_change1"},
      {PlayerCunkuanType::setType_Gupiao, 1000, {6, 20}, 1200, "Y公司股票上升百分之20", "gupiao_change2"},
      {PlayerCunkuanType::setType_Gupiao, 1000, {7, -7}, 929, "Y公司股价受挫下跌百分之7", "gupiao_change3"},
      {PlayerCunkuanType::setType_Gupiao, 1, {10, -50}, 0, "Y公司股票狂跌百分之50", "gupiao_change4"},
  };
  std::set<std::string> sources;
  for (const auto& c : cases) {
    c.kind();
    PlayerMoney::setPlayerMoney(0);
    PlayerCunkuan::setPlayerCunkuan(c.deposit);
    // Every row starts with the draw for no price move, so the deposit news is the only one that
    // can open.
    std::vector<int> draws = {1};  // no price move
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    platform::Random::script(draws);
    JinrongShichang::change(*stage);
    expectScriptUsed();
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), c.after) << c.imageId;
    EXPECT_EQ(text("Label_cunkuan"), MyApi::splitEach4Bits(c.after)) << "the labels follow the move";
    const auto shown = onlyNews();
    EXPECT_EQ(shown.neirong, c.message);
    EXPECT_EQ(shown.picture, kNewsDir + c.imageId + ".png");
    sources.insert(shown.title);
  }
  EXPECT_EQ(sources.size(), 8u);
}

TEST_F(FinancialMarketTest, WithoutADepositEveryWeekStillBringsOneOfTheThreeNews) {
  PlayerMoney::setPlayerMoney(5000);
  PlayerCunkuan::setPlayerCunkuan(0);
  struct Case {
    std::vector<int> draws;
    const char* imageId;
  };
  // With no deposit the kind of news is drawn as well, right after the price draw: 1 is the bank,
  // 2 is P2P and 3 is shares. The case and percent follow as they would for a real deposit, but no
  // money moves.
  const Case cases[] = {{{1, 1, 2}, "yinhang_change1"}, {{1, 2, 10, -10}, "P2P_change3"}, {{1, 3, 1, 70}, "gupiao_change1"}};
  for (const auto& c : cases) {
    platform::Random::script(c.draws);
    JinrongShichang::change(*stage);
    expectScriptUsed();
    EXPECT_EQ(onlyNews().picture, kNewsDir + c.imageId + ".png");
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  }
}

TEST_F(FinancialMarketTest, AnOpenSingleNewsSwallowsTheWeeksFinancialNewsButTheMovesApply) {
  PlayerCunkuanType::setType_Gupiao();
  PlayerCunkuan::setPlayerCunkuan(10000);
  UniqueNewsDialog::show(*stage, "市场动态", "");
  // Houses rise by 40 percent, then the shares take case 2 with 65 percent. No kind is drawn for
  // the deposit because the player already holds one: 10000 becomes 16500.
  platform::Random::script({2, 1, 1, 40, 2, 65});
  JinrongShichang::change(*stage);
  expectScriptUsed();
  // Only the news opened by the test is left, so neither move replaced it or queued behind it.
  EXPECT_EQ(newsTitles(), std::vector<std::string>{"市场动态"});
  EXPECT_DOUBLE_EQ(Fangjia_zhangdie::getTotalScale(), 1.4);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 16500);
}

TEST_F(FinancialMarketTest, OutsidePlayNothingShowsAndEverythingMoves) {
  GameState::setGamePause();
  PlayerCunkuanType::setType_Yinhang();
  PlayerCunkuan::setPlayerCunkuan(100);
  // Dates fall by 10 percent and the bank pays 1 percent, so 100 becomes 101. The pause holds back
  // the news only, not the calculation.
  platform::Random::script({2, 3, 9, 10, 1});
  JinrongShichang::change(*stage);
  EXPECT_TRUE(news().empty());
  EXPECT_DOUBLE_EQ(Meizi_zhangdie::getTotalScale(), 0.9);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 101);
}

TEST(PriceScaleTest, UpdateTotalScaleReappliesTheLatestPercent) {
  test_support::RecordingStage stage;
  // Calling the house scale directly skips the draws for moving a price and choosing its kind, so
  // only the case and the percent are scripted.
  platform::Random::script({1, 30});
  Fangjia_zhangdie::change(stage);
  // Uses no draw of its own: it multiplies by the stored 30 percent again, so an extra call
  // compounds the price instead of merely refreshing it.
  Fangjia_zhangdie::updateTotalScale();
  EXPECT_DOUBLE_EQ(Fangjia_zhangdie::getTotalScale(), 1.3 * 1.3);
}

}  // namespace
