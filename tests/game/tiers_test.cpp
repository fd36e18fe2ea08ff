// House, car and date tiers: current prices, affordability, flags, counts and the run's goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "platform/Random.h"
#include "support/RecordingStage.h"

namespace {

// Prices before any market change, one table per kind; entry 0 belongs to tier 1, hence the i - 1
// in the checks.
const double kHouse[10] = {800000, 2600000, 5220000, 7250000, 10880000, 18130000, 36270000, 108000000, 181000000, 544000000};
const double kCar[10] = {36000, 60000, 170000, 280000, 470000, 980000, 1700000, 4880000, 32000000, 134000000};
const double kDate[10] = {20000, 70000, 150000, 330000, 960000, 3000000, 11000000, 52000000, 243000000, 500000000};

// Sets both parts of the player's funds, so nothing left from an earlier amount can count towards
// a price.
void setMoney(double cash, double deposit) {
  PlayerMoney::setPlayerMoney(cash);
  PlayerCunkuan::setPlayerCunkuan(deposit);
}

TEST(TiersTest, AtScale1TheCurrentPriceIsTheBasePrice) {
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(FangziInfo::getFangzi_price_I(i), kHouse[i - 1]) << i;
    EXPECT_EQ(CheziInfo::getChezi_price_I(i), kCar[i - 1]) << i;
    EXPECT_EQ(MeiziInfo::getMeizi_price_I(i), kDate[i - 1]) << i;
  }
}

TEST(TiersTest, NamesAreShortDistinctPhrases) {
  using NameOf = std::string (*)(int);
  // The casts give the three functions one common type, which the braced list needs to be deduced.
  for (NameOf nameOf : {NameOf(FangziInfo::getFangzi_I_name), NameOf(CheziInfo::getChezi_I_name),
                        NameOf(MeiziInfo::getMeizi_I_name)}) {
    std::set<std::string> names;
    for (int i = 1; i <= 10; ++i) {
      const std::string name = nameOf(i);
      // Counts characters instead of bytes. In UTF-8 every byte after the first of a character has
      // the bits 10xxxxxx, so masking with 0xC0 gives 0x80 and it is skipped; a Chinese character
      // of three bytes counts once.
      const auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_GE(characters, 4) << name;
      EXPECT_LE(characters, 10) << name;
      names.insert(name);
    }
    // A set drops duplicates, so a size of ten means that no two tiers share a name.
    EXPECT_EQ(names.size(), 10u);
    // Numbers just outside 1 to 10 give an empty name rather than a neighbour's.
    EXPECT_EQ(nameOf(0), "");
    EXPECT_EQ(nameOf(11), "");
  }
}

TEST(TiersTest, PricesFollowTheScalesRoundedDown) {
  test_support::RecordingStage stage;
  platform::Random::script({1, 35});  // house big rise of 35 %
  Fangjia_zhangdie::change(stage);
  // 544,000,000 x 1.35 = 734,400,000; the same scale applies to every house tier, so tier 1 goes
  // from 800,000 to 1,080,000.
  EXPECT_EQ(FangziInfo::getFangzi_price_I(10), 734400000);
  EXPECT_EQ(FangziInfo::getFangzi_price_I(1), 1080000);
  // Changes multiply the current scale and do not cancel out: 1.35 x 1.1 x 0.9 = 1.3365, not 1.35
  // again.
  platform::Random::script({3, 10, 9, 10});  // house +10 % then -10 % (scale 1.35 x 0.99)
  Fangjia_zhangdie::change(stage);
  Fangjia_zhangdie::change(stage);
  EXPECT_EQ(FangziInfo::getFangzi_price_I(1), 1069200);  // 1.3365000000000002 x 800,000
  platform::Random::script({9, 7});  // car fall of 7 %
  Chejia_zhangdie::change(stage);
  // 36,000 x 0.93 = 33,480; the house changes before it have no effect on cars.
  EXPECT_EQ(CheziInfo::getChezi_price_I(1), 33480);
  platform::Random::script({9, 4});  // date demand down 4 %
  Meizi_zhangdie::change(stage);
  // 20,000 x 0.96 = 19,200.
  EXPECT_EQ(MeiziInfo::getMeizi_price_I(1), 19200);
  EXPECT_EQ(MeiziInfo::getMeizi_price_I(0), 0);
}

TEST(TiersTest, AffordabilityUsesCashPlusDepositAgainstTheCurrentPrice) {
  test_support::RecordingStage stage;
  setMoney(20000, 16000);
  EXPECT_TRUE(CheziInfo::canAffordChezi_I(1)) << "exactly the price";
  // One unit below the price of 36,000, while the pair before it met the price exactly.
  setMoney(20000, 15999);
  EXPECT_FALSE(CheziInfo::canAffordChezi_I(1));
  platform::Random::script({9, 7});  // cars 7 % cheaper: 33,480
  Chejia_zhangdie::change(stage);
  // The funds are still 35,999, refused a moment ago; only the price has moved, so the test must
  // use the current one.
  EXPECT_TRUE(CheziInfo::canAffordChezi_I(1)) << "between the current and the base price after a fall";
  platform::Random::script({1, 20});  // dates 20 % dearer: 24,000
  Meizi_zhangdie::change(stage);
  // Enough for the base price of 20,000 but not for the present 24,000.
  setMoney(22000, 0);
  EXPECT_FALSE(MeiziInfo::canAffordMeizi_I(1)) << "between the base and the current price after a rise";
  setMoney(1e12, 0);
  EXPECT_TRUE(FangziInfo::canAffordFangzi_I(10));
  // Even with 1e12 in cash, a tier number beyond 10 is not affordable.
  EXPECT_FALSE(FangziInfo::canAffordFangzi_I(11)) << "no such tier";
}

TEST(TiersTest, EverBoughtFlagsAndCountsStayOverRuns) {
  FangziYimai::set_I_true(3);
  Chengjiu_fangzi::addIndex_One(3);
  // Stands for the start of a new run between two purchases of the same tier; the count of 2 below
  // shows that the first one was not forgotten.
  GameGoal::init();
  FangziYimai::set_I_true(3);
  Chengjiu_fangzi::addIndex_One(3);
  EXPECT_TRUE(FangziYimai::get_I(3));
  EXPECT_EQ(Chengjiu_fangzi::getIndex_Value(3), 2);
  EXPECT_FALSE(CheziYimai::get_I(3)) << "each kind keeps its own flags";
  EXPECT_EQ(Chengjiu_chezi::getIndex_Value(3), 0);
  MeiziYimai::set_I(10, true);
  Chengjiu_meizi::setIndex_Value(10, 7);
  EXPECT_TRUE(MeiziYimai::get_I(10));
  EXPECT_EQ(Chengjiu_meizi::getIndex_Value(10), 7);
  MeiziYimai::set_I(10, false);
  EXPECT_FALSE(MeiziYimai::get_I(10));
  // The numbers on either side of the valid range: writing to them is ignored, and reading them
  // gives false and 0.
  for (int bad : {0, 11}) {
    CheziYimai::set_I_true(bad);
    Chengjiu_chezi::addIndex_One(bad);
    EXPECT_FALSE(CheziYimai::get_I(bad));
    EXPECT_EQ(Chengjiu_chezi::getIndex_Value(bad), 0);
  }
}

TEST(GameGoalTest, OpenGoalsReadNoneAndTheNoPicture) {
  EXPECT_FALSE(GameGoal::hasReachGoal());
  for (const auto& name : {GameGoal::getFangzi_name(), GameGoal::getChezi_name(), GameGoal::getMeizi_name()})
    EXPECT_EQ(name, "无");
  for (const auto& image : {GameGoal::getFangzi_Image(), GameGoal::getChezi_Image(), GameGoal::getMeizi_Image()})
    EXPECT_EQ(image, "image/MainScene/SharePic/no.png");
}

TEST(GameGoalTest, ReachedGoalsNameTheirTierAndAllThreeWin) {
  GameGoal::setFangzi_GoalReached(3);
  GameGoal::setChezi_GoalReached(10);
  // Two of three goals are not a win.
  EXPECT_FALSE(GameGoal::hasReachGoal());
  EXPECT_EQ(GameGoal::getMeizi_name(), "无");
  EXPECT_EQ(GameGoal::getFangzi_name(), FangziInfo::getFangzi_I_name(3));
  // The picture's path is built from the kind and the tier number, without padding: tier 10 gives
  // chezi_10.png and tier 3 gives fangzi_3.png.
  EXPECT_EQ(GameGoal::getChezi_Image(), "image/MainScene/SharePic/chezi200/chezi_10.png");
  GameGoal::setMeizi_GoalReached(1);
  EXPECT_TRUE(GameGoal::hasReachGoal());
  EXPECT_EQ(GameGoal::getFangzi_Image(), "image/MainScene/SharePic/fangzi200/fangzi_3.png");
  EXPECT_EQ(GameGoal::getMeizi_Image(), "image/MainScene/SharePic/meizi200/meizi_1.png");
  EXPECT_EQ(GameGoal::getChezi_index(), 10);

  // After this the names fall back to 无 while the index still returns 10, so an index means
  // something only as long as its reached flag is set.
  GameGoal::init();
  EXPECT_FALSE(GameGoal::hasReachGoal());
  EXPECT_FALSE(GameGoal::isFangzi_GoalReached());
  EXPECT_EQ(GameGoal::getChezi_name(), "无");
  EXPECT_EQ(GameGoal::getChezi_index(), 10) << "the tiers are kept, only the flags are cleared";
}

}  // namespace
