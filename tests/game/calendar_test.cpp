// The run state, the 52-week calendar and its week label.
#include <gtest/gtest.h>

#include "app/models/GameState/GameState.h"
#include "app/models/GameTime/GameTime.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;

// The literals 1 and 2 are compared on purpose beside the named constant: they fix the numeric
// values, so renumbering the states fails here even if every name still fits. The first two checks
// need the state to be PAUSE before a setter has run.
TEST(GameStateTest, StartsPausedAndSwitchesBetweenPlayAndPause) {
  EXPECT_EQ(GameState::getState(), GameState::PAUSE);
  EXPECT_FALSE(GameState::isInPlay());
  GameState::setGamePlay();
  EXPECT_EQ(GameState::getState(), 1);
  EXPECT_TRUE(GameState::isInPlay());
  GameState::setGamePause();
  EXPECT_EQ(GameState::getState(), 2);
  EXPECT_FALSE(GameState::isInPlay());
}

TEST(GameTimeTest, PassesCountDownToZeroAndReportTheEndFromThe52ndOn) {
  GameTime::initTotalTime();
  // Runs three passes beyond the year. Passes 52 to 55 must all return true, so the end is
  // reported again on each later pass and not just once.
  for (int pass = 1; pass <= 55; ++pass) {
    const bool over = GameTime::passOneWeek();
    EXPECT_EQ(over, pass >= 52) << "pass " << pass;
    EXPECT_EQ(GameTime::getLeftTime(), std::max(52 - pass, 0)) << "pass " << pass;
    // Together with the clamp above, the sum keeps used time at 52 after the end: at pass 55 the
    // time left is 0, so a used count still growing would give 55 and fail.
    EXPECT_EQ(GameTime::getUsedTime() + GameTime::getLeftTime(), 52);
  }
  EXPECT_EQ(GameTime::getTotalTime(), 52);
  GameTime::initTotalTime();
  EXPECT_EQ(GameTime::getLeftTime(), 52);
  EXPECT_EQ(GameTime::getUsedTime(), 0);
}

class WeekLabelTest : public ModelFixture {
 protected:
  void passWeeks(int n) {
    // A count of zero or less passes no week, which lets the first table row read the label as it
    // stands at the start.
    for (int i = 0; i < n; ++i) TopInfo::passOneWeek(*stage);
  }
  std::string font() const { return label("Label_shijian")->font(); }
  int endButtonCalls() const { return static_cast<int>(std::count(stage->calls.begin(), stage->calls.end(), "showBottom_jieshu")); }
};

TEST_F(WeekLabelTest, ReadsUsedSlashTotalAndTurnsRedFromWeek45) {
  struct Case {
    int weeks;
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {0, "0/52", TopInfo::NORMAL_FONT}, {1, "1/52", TopInfo::NORMAL_FONT}, {44, "44/52", TopInfo::NORMAL_FONT},
      {45, "45/52", TopInfo::RED_FONT},  {52, "52/52", TopInfo::RED_FONT},
  };
  int passed = 0;
  for (const auto& c : cases) {
    // The weeks column is a running total, so each row passes only the difference: 44 to 45 is one
    // week, 45 to 52 is seven. Rows must stay in ascending order, because a smaller total would
    // pass no weeks and compare the old label.
    passWeeks(c.weeks - passed);
    passed = c.weeks;
    EXPECT_EQ(text("Label_shijian"), c.text);
    EXPECT_EQ(font(), c.font) << c.text;
  }
  EXPECT_EQ(std::string(TopInfo::RED_FONT), "image/Font/Main_title_font/main_time_tile_red.fnt");
  EXPECT_EQ(std::string(TopInfo::NORMAL_FONT), "image/Font/Main_title_font/main_time_tile.fnt");
}

TEST_F(WeekLabelTest, The52ndWeekAsksForTheEndButtonOnceAndLaterPassesAskAgain) {
  GameState::setGamePlay();
  passWeeks(51);
  EXPECT_EQ(endButtonCalls(), 0);
  passWeeks(1);
  EXPECT_EQ(endButtonCalls(), 1);
  EXPECT_EQ(stage->calls, std::vector<std::string>{"showBottom_jieshu"}) << "only the end button is asked for";
  // The last week only asks for the button; the run state is left in play, and the next pass is
  // still accepted.
  EXPECT_TRUE(GameState::isInPlay());
  passWeeks(1);
  EXPECT_EQ(endButtonCalls(), 2);
  EXPECT_EQ(text("Label_shijian"), "52/52");
}

TEST_F(WeekLabelTest, ANewRunAfterAFinishedYearStartsAt0InTheNormalFont) {
  passWeeks(52);
  // By now the label is red and the count is full, so init has to reset the calendar, the text and
  // the font together.
  TopInfo::init(*stage);
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(font(), TopInfo::NORMAL_FONT);
  EXPECT_EQ(GameTime::getLeftTime(), 52);
}

TEST(WeekLabelUnboundTest, PassesWithoutALabelOnlyCountTheCalendar) {
  test_support::RecordingStage stage;
  // Nothing binds a label here, so init and the pass must both cope without one. Init also puts
  // the calendar back to 0, which is why a single pass reads exactly 1.
  TopInfo::init(stage);
  TopInfo::passOneWeek(stage);
  EXPECT_EQ(GameTime::getUsedTime(), 1);
}

}  // namespace
