// Health and reputation, the four status labels with their warning marks, and the leisure flags.
#include <gtest/gtest.h>

#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/JinrongShichang/JinrongShichang.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;

// Brings a value model from 100 to v by single points.
template <class Data>
void lowerTo(int v) {
  Data::init();
  // init sets the value to 100, and the rest is taken off in one step: v = 95 subtracts 5. v must
  // lie between 1 and 100, because a subtraction that would reach zero is dropped and would leave
  // 100.
  Data::minus(100 - v);
}

TEST(StatusValueTest, AdditionsClampAt100AndSubtractionsToZeroOrBelowAreDropped) {
  struct Case {
    int start, add, minus, after;
  };
  // 96 + 5 would be 101 and is held at 100. A subtraction is all or nothing: 3 - 2 gives 1, but 3
  // - 3 and 2 - 3 leave the old value and do not stop at 0 or 1.
  const Case cases[] = {
      {96, 5, 0, 100}, {100, 10, 0, 100}, {50, 10, 0, 60}, {1, 0, 1, 1}, {3, 0, 3, 3}, {2, 0, 3, 2}, {3, 0, 2, 1},
  };
  for (const auto& c : cases) {
    // Both models get the same steps, since health and reputation must follow the same rules.
    lowerTo<PlayerInfo_Jiankang_data>(c.start);
    lowerTo<PlayerInfo_mingsheng_data>(c.start);
    ASSERT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), c.start);
    if (c.add) {
      PlayerInfo_Jiankang_data::add(c.add);
      PlayerInfo_mingsheng_data::add(c.add);
    }
    if (c.minus) {
      PlayerInfo_Jiankang_data::minus(c.minus);
      PlayerInfo_mingsheng_data::minus(c.minus);
    }
    EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), c.after) << c.start << " +" << c.add << " -" << c.minus;
    EXPECT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), c.after) << c.start << " +" << c.add << " -" << c.minus;
  }
}

class PlayerPanelTest : public ModelFixture {
 protected:
  bool healthMark() const { return visible("Image_gantanhao_xinqing"); }
  bool reputationMark() const { return visible("Image_gantanhao_mingsheng"); }
};

TEST_F(PlayerPanelTest, TheMainScenesFirstFillHidesBothMarks) {
  // The test itself sets nothing, so these values are the ones the fixture's own start-up has
  // written.
  EXPECT_EQ(text("Label_xianjin"), "0");
  EXPECT_EQ(text("Label_cunkuan"), "0");
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_EQ(text("Label_mingsheng"), "100");
  EXPECT_FALSE(healthMark());
  EXPECT_FALSE(reputationMark());
}

TEST_F(PlayerPanelTest, MarksShowAt95OrLess) {
  // 96 and 95 are the two sides of the limit. 100 comes last, after marks have been shown, to
  // prove that a refill hides them again.
  for (const auto& [value, shown] : std::vector<std::pair<int, bool>>{{96, false}, {95, true}, {1, true}, {100, false}}) {
    lowerTo<PlayerInfo_Jiankang_data>(value);
    lowerTo<PlayerInfo_mingsheng_data>(value);
    // The models are changed first and the labels refreshed afterwards: this call writes both
    // numbers and sets both marks.
    PlayerInfo::update_jiangkan_xinyu();
    EXPECT_EQ(text("Label_jiankang"), std::to_string(value));
    EXPECT_EQ(text("Label_mingsheng"), std::to_string(value));
    EXPECT_EQ(healthMark(), shown) << value;
    EXPECT_EQ(reputationMark(), shown) << value;
  }
  // The health model is still at 100 from the last round, so the mark follows the number in the
  // text passed in and not the model.
  PlayerInfo_Jiankang::setContent("95");
  EXPECT_TRUE(healthMark());
  PlayerInfo_Jiankang::setContent("心情");
  EXPECT_EQ(text("Label_jiankang"), "心情");
  EXPECT_TRUE(healthMark()) << "a text that is no number leaves the mark as it was";
}

TEST_F(PlayerPanelTest, MoneyLabelsAreWrittenInGroupsOfFourDigits) {
  struct Case {
    double cash, deposit;
    const char *cashText, *depositText;
  };
  // Groups are counted from the right: 10005 becomes "1,0005" and 1000000 becomes "100,0000". Four
  // digits or fewer get no separator.
  const Case cases[] = {{5000, 0, "5000", "0"}, {10005, 1000000, "1,0005", "100,0000"}, {100000000, 10000, "1,0000,0000", "1,0000"}};
  for (const auto& c : cases) {
    PlayerMoney::setPlayerMoney(c.cash);
    PlayerCunkuan::setPlayerCunkuan(c.deposit);
    PlayerInfo::updatePlayerTotalMoney();
    EXPECT_EQ(text("Label_xianjin"), c.cashText);
    EXPECT_EQ(text("Label_cunkuan"), c.depositText);
  }
}

TEST_F(PlayerPanelTest, ARunStartRestoresFullStatusAndEveryLeisure) {
  // Money is set before the run start because initWhenNewGame displays it without resetting it:
  // 25000 appears as "2,5000". Status and leisure flags are spoiled on purpose, so that the reset
  // has something to undo.
  PlayerMoney::setPlayerMoney(25000);
  PlayerCunkuan::setPlayerCunkuan(0);
  lowerTo<PlayerInfo_Jiankang_data>(80);
  lowerTo<PlayerInfo_mingsheng_data>(90);
  PlayerInfo::update_jiangkan_xinyu();
  for (int i = 1; i <= 9; ++i) Yule_playedData::set_played(i);
  PlayerInfo::initWhenNewGame(*stage);
  EXPECT_EQ(text("Label_xianjin"), "2,5000");
  EXPECT_EQ(text("Label_cunkuan"), "0");
  EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), 100);
  EXPECT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), 100);
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_EQ(text("Label_mingsheng"), "100");
  EXPECT_FALSE(healthMark());
  EXPECT_FALSE(reputationMark());
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(Yule_playedData::is_played(i)) << i;
}

TEST_F(PlayerPanelTest, AnActivityDoneStaysDoneThroughEveryWeekOfTheRunAndOnlyTheNextRunStartFreesIt) {
  GameState::setGamePlay();
  // A fixed seed makes the random events of the 52 weeks the same in every run, so a failure can
  // be repeated.
  platform::Random::seed(3);
  PlayerInfo::initWhenNewGame(*stage);
  Yule_playedData::set_played(4);
  // Each round goes through the weekly changes of goods, date, finance and status, then closes the
  // news they may have opened so that pop-ups do not pile up. None of these steps may touch the
  // flags.
  for (int w = 0; w < 52; ++w) {
    MarketBgData::itemsChangeOnce(*stage);
    TopInfo::passOneWeek(*stage);
    JinrongShichang::change(*stage);
    Jiankang_Mingsheng::change(*stage);
    closeAllNews();
    // All nine flags are checked, not just the fourth, so a weekly step that wrongly marked
    // another activity would be caught too.
    for (int i = 1; i <= 9; ++i) ASSERT_EQ(Yule_playedData::is_played(i), i == 4) << "week " << w + 1 << ", activity " << i;
  }
  PlayerInfo::initWhenNewGame(*stage);
  EXPECT_FALSE(Yule_playedData::is_played(4));
}

TEST(YulePlayedTest, EachActivityIsMarkedOnItsOwn) {
  Yule_playedData::init();
  Yule_playedData::set_played(3);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Yule_playedData::is_played(i), i == 3) << i;
  // Activities are numbered 1 to 9. The numbers just outside are ignored when set and read as not
  // played, so neither call can mark anything.
  Yule_playedData::set_played(0);
  Yule_playedData::set_played(10);
  EXPECT_FALSE(Yule_playedData::is_played(0));
  EXPECT_FALSE(Yule_playedData::is_played(10));
  Yule_playedData::init();
  EXPECT_FALSE(Yule_playedData::is_played(3));
}

}  // namespace
