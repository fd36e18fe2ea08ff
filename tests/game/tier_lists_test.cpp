// The house, car and date lists and the purchase confirmation, played by node name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/Dialogs/YewuDialogs/MaifangDialog.h"
#include "app/models/Dialogs/YewuDialogs/PaomeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/QuedingDialog.h"
#include "app/models/Dialogs/YewuDialogs/XuancheDialog.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "business_fixture.h"
#include "platform/ScrollView.h"

namespace {

// One row for each kind of purchase, holding the functions and texts in which the three lists
// differ, so that a single test body can run against all of them. Tier arguments count from 1.
struct TierList {
  const char* module;
  const char* kind;   // the save file's key stem and the kind of the confirmation
  void (*show)(Stage&);
  double (*price)(int);
  std::string (*name)(int);
  void (*reachGoal)(int);
  bool (*goalReached)();
  int (*goalTier)();
  bool (*everBought)(int);
  void (*setEverBought)(int);
  int (*count)(int);
  void (*setCount)(int, int);
  // The tier number and ".png" are added to this: tier 3 of the houses gives
  // image/MainScene/MaifangDialog/fangzi_L3.png.
  const char* everBoughtStem;
  // Both refusals are compared word for word with the message box.
  const char* goalRefusal;
  const char* moneyRefusal;
};

// Entries are matched to the fields by position. Several fields share a type, such as reachGoal
// and setEverBought, so two swapped entries would still compile and make the tests check the wrong
// thing.
const TierList kLists[] = {
    {"MaifangDialog", "fangzi", MaifangDialog::show, FangziInfo::getFangzi_price_I, FangziInfo::getFangzi_I_name,
     GameGoal::setFangzi_GoalReached, GameGoal::isFangzi_GoalReached, GameGoal::getFangzi_index, FangziYimai::get_I,
     FangziYimai::set_I_true, Chengjiu_fangzi::getIndex_Value, Chengjiu_fangzi::setIndex_Value,
     "image/MainScene/MaifangDialog/fangzi_L", "你1年只能购买1套房子！", "你的钱不够！"},
    {"XuancheDialog", "chezi", XuancheDialog::show, CheziInfo::getChezi_price_I, CheziInfo::getChezi_I_name,
     GameGoal::setChezi_GoalReached, GameGoal::isChezi_GoalReached, GameGoal::getChezi_index, CheziYimai::get_I,
     CheziYimai::set_I_true, Chengjiu_chezi::getIndex_Value, Chengjiu_chezi::setIndex_Value,
     "image/MainScene/XuancheDialog/chezi_L", "你1年只能购买1辆车子！", "你的钱不够！"},
    {"PaomeiDialog", "meizi", PaomeiDialog::show, MeiziInfo::getMeizi_price_I, MeiziInfo::getMeizi_I_name,
     GameGoal::setMeizi_GoalReached, GameGoal::isMeizi_GoalReached, GameGoal::getMeizi_index, MeiziYimai::get_I,
     MeiziYimai::set_I_true, Chengjiu_meizi::getIndex_Value, Chengjiu_meizi::setIndex_Value,
     "image/MainScene/PaomeiDialog/meizi_L", "你1年只能约会1个妹子！", "你没有达到妹子约会的收入要求！"},
};

// GoogleTest finds this by argument lookup and prints the module name for a parameter instead of
// its raw bytes.
void PrintTo(const TierList& list, std::ostream* os) { *os << list.module; }

// Builds the node names that carry a tier: "Button_L" and 3 give "Button_L3".
std::string numbered(const char* stem, int tier) { return stem + std::to_string(tier); }

// Joins the shared business fixture with a TierList parameter, so each TEST_P below runs three
// times, once per row of kLists.
class TierListTest : public business_test::BusinessFixture, public ::testing::WithParamInterface<TierList> {
 protected:
  const TierList& list() const { return GetParam(); }

  void open() { list().show(*stage); }

  platform::Button::Ptr tierButton(int tier) const { return h.find<platform::Button>(numbered("Button_L", tier)); }
  // Looks only below the tier's own button, and a mark that does not exist counts as not shown.
  // The list has to be open, because the button is used without a check.
  bool boughtMarkShown(int tier) const {
    auto mark = tierButton(tier)->findByName(numbered("Image_buy_mark_L", tier));
    return mark && mark->isVisible();
  }
  // Tiers whose selection mark shows, in order.
  std::vector<int> selectionMarks() const {
    // Returns every marked tier rather than testing one, so comparing with {3} shows both that
    // tier 3 is marked and that the other nine are not.
    std::vector<int> shownTiers;
    for (int tier = 1; tier <= 10; ++tier)
      if (shown(numbered("Image_xuanzhong", tier))) shownTiers.push_back(tier);
    return shownTiers;
  }
  // Scrolls the list the way a finger would until the tier's button is in view, then taps it.
  void tapTier(int tier) {
    auto scroll = h.find<platform::ScrollView>("ScrollView_13");
    ASSERT_TRUE(scroll);
    // The distance between two rows is measured from the layout instead of being fixed here. Tier
    // 1 needs offset 0; with rows 150 apart, tier 3 needs 300.
    const float step = tierButton(1)->position().y - tierButton(2)->position().y;
    scroll->setScrollOffset({0, step * static_cast<float>(tier - 1)});
    // A fatal assertion ends only this helper, not the test that called it.
    ASSERT_TRUE(h.tap(numbered("Button_L", tier)));
  }
  // Establishes only that the button could be tapped; whether a purchase, a refusal or nothing
  // follows is for the test to check.
  void buy() { ASSERT_TRUE(h.tap("Button_goumai")); }
};

using TierListsTest = business_test::BusinessFixture;

// The module name becomes the suffix of each test's name, so it may contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, TierListTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.module); });

TEST_P(TierListTest, OpensWithTheCurrentPricesTheTotalMoneyAndNoMarks) {
  // Cash and deposit are shown as one sum: 12,000,000 + 345,678 = 12,345,678, which grouped by
  // four digits reads 1234,5678.
  setMoney(12'000'000, 345'678);
  open();
  for (int tier = 1; tier <= 10; ++tier) {
    auto price = tierButton(tier)->find<platform::Label>(numbered("Label_price", tier));
    ASSERT_TRUE(price) << tier;
    EXPECT_EQ(price->text(), MyApi::convertIntoWan(list().price(tier))) << tier;
    EXPECT_FALSE(boughtMarkShown(tier)) << tier;
    // A drag that starts on a tier scrolls the list.
    EXPECT_FALSE(tierButton(tier)->isSwallowTouches()) << tier;
  }
  EXPECT_TRUE(selectionMarks().empty());
  EXPECT_EQ(stageText("total_money"), "1234,5678");
  // The leave button sits 40 units in from the screen's top-right corner.
  auto leave = h.find("Button_likai");
  const auto box = leave->boundingBoxInWorld();
  EXPECT_FLOAT_EQ(box.x + box.width / 2, platform::Screen::right() - 40);
  EXPECT_FLOAT_EQ(box.y + box.height / 2, platform::Screen::top() - 40);

  open();  // a second show while open does nothing
  int lists = 0;
  // Counts the stage's children that contain a scroll view, so a second list laid over the first
  // would be noticed.
  for (const auto& child : stage->children()) lists += child->findByName("ScrollView_13") != nullptr;
  EXPECT_EQ(lists, 1);
}

TEST_P(TierListTest, TheLeaveButtonFollowsTheCornerWhenTheWindowIsResized) {
  open();
  // One width below and one above the 720 units of the title layout, so the corner moves in both
  // directions.
  for (int width : {540, 1707}) {
    h.resizeWidth(width);
    h.advance(0.2f);
    const auto box = h.find("Button_likai")->boundingBoxInWorld();
    EXPECT_FLOAT_EQ(box.x + box.width / 2, platform::Screen::right() - 40) << width;
    EXPECT_FLOAT_EQ(box.y + box.height / 2, platform::Screen::top() - 40) << width;
  }
}

TEST_F(TierListsTest, PriceLabelsAtPriceScaleOne) {
  const struct {
    void (*show)(Stage&);
    int tier;
    const char* label;
  } cases[] = {{XuancheDialog::show, 1, "3万"}, {MaifangDialog::show, 8, "1.08亿"}, {PaomeiDialog::show, 10, "5.00亿"}};
  for (const auto& c : cases) {
    c.show(*stage);
    EXPECT_EQ(stageText(numbered("Label_price", c.tier)), c.label);
    // Each list is left before the next opens, so the label is looked up with only one list on the
    // stage.
    ASSERT_TRUE(h.tap("Button_likai"));
  }
}

TEST_P(TierListTest, ATapChoosesATierAndMarksOnlyIt) {
  open();
  tapTier(3);
  EXPECT_EQ(selectionMarks(), std::vector<int>{3});
  tapTier(9);
  EXPECT_EQ(selectionMarks(), std::vector<int>{9});
  EXPECT_EQ(clicks(), 2);
  EXPECT_FALSE(QuedingDialog::isDialogShown());  // nothing is bought on a tap
}

TEST_P(TierListTest, BuyBeforeAnyTierIsChosenDoesNothing) {
  open();
  buy();
  EXPECT_FALSE(QuedingDialog::isDialogShown());
  EXPECT_FALSE(ErrorDialog::isDialogShown());
  // One of the three is the list under test, and it must still be open after the useless tap.
  EXPECT_TRUE(MaifangDialog::isDialogShown() || XuancheDialog::isDialogShown() || PaomeiDialog::isDialogShown());
}

TEST_P(TierListTest, RefusesWhenTheGoalIsReachedWhicheverTierIsChosen) {
  // Far more than any tier costs, so a refusal here can come only from the reached goal.
  setMoney(1e12, 0);
  list().reachGoal(2);
  open();
  EXPECT_TRUE(boughtMarkShown(2));
  // A tier below the one that reached the goal, that tier itself and the last one: the refusal
  // goes by kind, not by tier.
  for (int tier : {1, 2, 10}) {
    tapTier(tier);
    buy();
    EXPECT_EQ(refusal(), list().goalRefusal) << tier;
    EXPECT_FALSE(QuedingDialog::isDialogShown());
    // The message box has to go before the next round can tap the list again.
    closeMessageBox();
  }
}

TEST_P(TierListTest, RefusesATierThatCostsMoreThanCashPlusDeposit) {
  const int tier = 2;
  const double price = list().price(tier);
  // One unit short in total: a house at 2,600,000 meets 1,300,000 in cash and 1,299,999 on
  // deposit.
  setMoney(price / 2, price / 2 - 1);
  open();
  tapTier(tier);
  buy();
  EXPECT_EQ(refusal(), list().moneyRefusal);
  EXPECT_FALSE(QuedingDialog::isDialogShown());
  closeMessageBox();

  // Exactly enough, split over cash and deposit, opens the confirmation for that tier.
  setMoney(price / 2, price / 2);
  // No new tap on a tier: the choice made before the refusal still holds, and a sum equal to the
  // price is enough.
  buy();
  EXPECT_TRUE(QuedingDialog::isDialogShown());
  EXPECT_EQ(stageText("Label_item_name"), list().name(tier));
}

TEST_P(TierListTest, TheChosenTierOutlivesClosingAndReopening) {
  setMoney(1e12, 0);
  open();
  tapTier(3);
  ASSERT_TRUE(h.tap("Button_likai"));
  EXPECT_EQ(stage->children().size(), 1u);  // only the main-screen stand-in is left
  open();
  // The reopened list shows no mark although tier 3 is still chosen, so the marks cannot be used
  // to tell whether a choice exists.
  EXPECT_TRUE(selectionMarks().empty());
  buy();
  ASSERT_TRUE(QuedingDialog::isDialogShown());
  EXPECT_EQ(stageText("Label_item_name"), list().name(3));
}

TEST_P(TierListTest, ConfirmingPaysCashFirstReachesTheGoalAndSavesFlagAndCount) {
  const int tier = 1;
  const double price = list().price(tier);
  // Cash is used up first and the deposit covers the remainder. For a house at 800,000, 200,000 in
  // cash is spent, 600,000 comes off the deposit of 800,000, and 200,000 stays.
  setMoney(price / 4, price);  // a quarter in cash, the rest from the deposit
  // Starting from 1 makes the expected 2 show that the purchase adds to the count instead of
  // setting it.
  list().setCount(tier, 1);    // bought once in an earlier run
  list().setEverBought(tier);
  open();
  tapTier(tier);
  buy();
  ASSERT_TRUE(h.tap("Button_queding"));

  EXPECT_FALSE(QuedingDialog::isDialogShown());
  EXPECT_TRUE(list().goalReached());
  EXPECT_EQ(list().goalTier(), tier);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), price / 4);
  EXPECT_EQ(text("Label_xianjin"), "0");
  EXPECT_EQ(text("Label_cunkuan"), MyApi::splitEach4Bits(price / 4));
  EXPECT_EQ(stageText("total_money"), "可用资金:" + MyApi::splitEach4Bits(price / 4));
  EXPECT_TRUE(boughtMarkShown(tier));
  EXPECT_EQ(tierButton(tier)->normalTexture(), numbered(list().everBoughtStem, tier) + ".png");
  EXPECT_TRUE(list().everBought(tier));
  EXPECT_EQ(list().count(tier), 2);

  const auto file = saved();
  const std::string kind = list().kind;
  // Both keys are asserted first because `file` is const, and reading an absent key from a const
  // JSON object is not allowed.
  ASSERT_TRUE(file.contains(kind + "_yimai_"));
  ASSERT_TRUE(file.contains("chengjiu_" + kind + "_"));
  // The saved arrays count from 0, so tier 1 is entry 0, and entry 1 shows that the neighbour
  // stayed untouched.
  EXPECT_EQ(file[kind + "_yimai_"][0], true);
  EXPECT_EQ(file[kind + "_yimai_"][1], false);
  EXPECT_EQ(file["chengjiu_" + kind + "_"][0], 2);
  // The list refuses any further purchase of the kind in this run.
  tapTier(2);
  buy();
  // The quarter that is left would not pay for tier 2 either, so this text also shows that the
  // goal is tested before the money.
  EXPECT_EQ(refusal(), list().goalRefusal);
}

TEST_P(TierListTest, CancelChangesNothingAndBuyOpensTheConfirmationAgain) {
  setMoney(1e12, 0);
  open();
  tapTier(4);
  buy();
  ASSERT_TRUE(h.tap("Button_quxiao"));
  EXPECT_FALSE(QuedingDialog::isDialogShown());
  EXPECT_FALSE(list().goalReached());
  EXPECT_FALSE(list().everBought(4));
  EXPECT_EQ(list().count(4), 0);
  // Opening the confirmation takes no money; the full amount is still there after the cancel.
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 1e12);
  EXPECT_FALSE(boughtMarkShown(4));
  EXPECT_FALSE(platform::SaveFacility::load().has_value());  // nothing saved
  // Opens again without another tap on the list, since cancelling leaves the chosen tier in place.
  buy();
  EXPECT_TRUE(QuedingDialog::isDialogShown());
}

TEST_P(TierListTest, NextRunDropsTheBoughtMarkButKeepsTheEverBoughtPicture) {
  setMoney(1e12, 0);
  open();
  tapTier(5);
  buy();
  ASSERT_TRUE(h.tap("Button_queding"));
  ASSERT_TRUE(h.tap("Button_likai"));

  // Clears the reached goals, on which the bought mark depends, but not the ever-bought flags that
  // select the picture.
  GameGoal::init();  // the next run start
  open();
  EXPECT_FALSE(boughtMarkShown(5));
  EXPECT_EQ(tierButton(5)->normalTexture(), numbered(list().everBoughtStem, 5) + ".png");
  EXPECT_EQ(tierButton(5)->pressedTexture(), numbered(list().everBoughtStem, 5) + ".png");
  // Tier 4 was not bought and serves as the contrast; otherwise a list that used the bought
  // picture everywhere would pass.
  EXPECT_NE(tierButton(4)->normalTexture(), numbered(list().everBoughtStem, 4) + ".png");
}

TEST_P(TierListTest, AfterAPriceRiseTheBasePriceIsNoLongerEnough) {
  // Each change takes two of the scripted numbers, so the six cover the three calls below in
  // order. All three kinds rise, because this body runs for each of them.
  platform::Random::script({3, 5, 3, 5, 3, 5});  // a rise of 5 % for each kind
  Fangjia_zhangdie::change(*stage);
  Chejia_zhangdie::change(*stage);
  Meizi_zhangdie::change(*stage);
  const int tier = 6;
  // price() already includes the rise, and dividing by 1.05 takes it out again: a house at
  // 19,036,500 goes back to 18,130,000, which is too little now.
  setMoney(list().price(tier) / 1.05, 0);  // the base price
  open();
  tapTier(tier);
  buy();
  EXPECT_EQ(refusal(), list().moneyRefusal);
}

// Dates ask for a good reputation before money: 95 passes, 94 is refused.
TEST_F(TierListsTest, DatesNeedAReputationOfNinetyFiveBeforeMoneyIsTested) {
  // One visit to the date list: the reputation to set, whether a tier is tapped, and what the buy
  // button must then lead to.
  struct Case {
    int reputation;
    bool choose;
    const char* refusalText;
    bool confirmation;
  };
  const Case cases[] = {
      // The chosen tier lasts for the launch, so the cases without one come first.
      {94, false, "你的名声太差，妹子不愿意和你约会！", false},  // before any tier is chosen, too
      {95, false, "", false},  // passes on; no tier chosen yet: nothing
      {94, true, "你的名声太差，妹子不愿意和你约会！", false},
      {95, true, "", true},
  };
  setMoney(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reputation) + (c.choose ? " chosen" : " not chosen"));
    PlayerInfo_mingsheng_data::init();
    // Brings the reputation from its starting 100 down to the wanted value: for 94 it subtracts 6.
    // The assertion after it makes sure the case really tests that number.
    PlayerInfo_mingsheng_data::minus(100 - c.reputation);
    ASSERT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), c.reputation);
    PaomeiDialog::show(*stage);
    if (c.choose) {
      ASSERT_TRUE(h.tap("Button_L1"));
      // Exactly the price of tier 1, so in the third case only the reputation can be the reason
      // for the refusal, and in the fourth nothing stands in the way.
      setMoney(MeiziInfo::getMeizi_price_I(1), 0);
    }
    ASSERT_TRUE(h.tap("Button_goumai"));
    EXPECT_EQ(refusal(), c.refusalText);
    EXPECT_EQ(QuedingDialog::isDialogShown(), c.confirmation);
    if (ErrorDialog::isDialogShown()) closeMessageBox();
    if (QuedingDialog::isDialogShown()) {
      // Cancelled rather than confirmed, so no purchase changes the state for what follows.
      ASSERT_TRUE(h.tap("Button_quxiao"));
    }
    ASSERT_TRUE(h.tap("Button_likai"));
  }
}

TEST_F(TierListsTest, TheDateConfirmationShowsTheDatePictureAndCaption) {
  setMoney(1e12, 0);
  // The three functions have the same type, so they can share one braced list and be compared with
  // each other below.
  for (auto show : {MaifangDialog::show, XuancheDialog::show, PaomeiDialog::show}) {
    show(*stage);
    ASSERT_TRUE(h.tap("Button_L2"));
    ASSERT_TRUE(h.tap("Button_goumai"));
    // The confirmation was added last, so it is the last child; searching inside it avoids a
    // picture of the same name in the list beneath.
    auto picture = stage->children().back()->find<platform::ImageView>("Image_1");
    ASSERT_TRUE(picture);
    const bool date = show == PaomeiDialog::show;
    // Comparing two truth values checks both directions: the date has this picture, and the house
    // and the car must not have it.
    EXPECT_EQ(picture->texturePath() == QuedingDialog::DATE_PICTURE, date);
    EXPECT_EQ(stageText("Label_queding") == "你确定要约会", date);
    ASSERT_TRUE(h.tap("Button_quxiao"));
    ASSERT_TRUE(h.tap("Button_likai"));
  }
}

}  // namespace
