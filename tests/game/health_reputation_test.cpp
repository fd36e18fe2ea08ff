// The weekly health and reputation step: suicide risk, random losses, warnings and news.
#include <gtest/gtest.h>

#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::ShownNews;

const std::string kNewsDir = "image/MainScene/NewsDialog/newTexts/";

ShownNews popup(const char* title, const char* imageId, int z = GameConstant::DialogLayer1) {
  return {title, "", kNewsDir + imageId + ".png", z};
}

class HealthReputationTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    GameState::setGamePlay();
  }
  static void setStatus(int health, int reputation) {
    PlayerInfo_Jiankang_data::init();
    PlayerInfo_Jiankang_data::minus(100 - health);
    PlayerInfo_mingsheng_data::init();
    PlayerInfo_mingsheng_data::minus(100 - reputation);
  }
  void week(std::vector<int> draws) {
    platform::Random::script(std::move(draws));
    Jiankang_Mingsheng::change(*stage);
    expectScriptUsed();
  }
  // Takes the lose dialog of a suicide off the stage, as its close button does.
  void closeLoseDialog() {
    for (auto child : std::vector<platform::Node::Ptr>(stage->children()))
      if (child->findByName("Button_chongxin_kaishi")) child->removeFromParent();
    LoseDialog::setDialogNotShown();
  }
  static int health() { return PlayerInfo_Jiankang_data::get_jiankang(); }
  static int reputation() { return PlayerInfo_mingsheng_data::get_mingsheng(); }
};

TEST_F(HealthReputationTest, AQuietWeekChangesNothingButRefreshesTheLabels) {
  setStatus(100, 100);
  label("Label_jiankang")->setString("x");
  label("Label_mingsheng")->setString("y");
  week({2, 8});
  EXPECT_TRUE(news().empty());
  EXPECT_EQ(health(), 100);
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_EQ(text("Label_mingsheng"), "100");
}

TEST_F(HealthReputationTest, TheSuicideDrawDependsOnHealthBeforeTheDecay) {
  struct Case {
    int health;
    std::vector<int> draws;  // suicide draw (if any), health decay draw, reputation decay draw
    bool suicide;
  };
  const Case cases[] = {
      {100, {2, 2}, false}, {96, {2, 2}, false}, {95, {2, 2, 2}, false}, {95, {1, 2, 2}, true},
      {93, {10, 2, 2}, false}, {92, {2, 2, 2}, false}, {92, {1, 2, 2}, true}, {90, {5, 2, 2}, false},
      {89, {2, 2}, true}, {1, {2, 2}, true},
  };
  // A suicide opens the lose dialog, which draws the rank step right after the suicide draw.
  constexpr int kRankStep = 30;
  for (auto c : cases) {
    setStatus(c.health, 100);
    if (c.suicide) c.draws.insert(c.draws.end() - 2, kRankStep);
    week(c.draws);
    const bool died = !news().empty() && news()[0] == popup("自杀身亡", "zisha1", GameConstant::DialogLayer3);
    EXPECT_EQ(died, c.suicide) << "health " << c.health;
    EXPECT_EQ(news().size(), c.suicide ? 1u : 0u) << "health " << c.health;
    EXPECT_EQ(LoseDialog::isDialogShown(), c.suicide) << "health " << c.health;
    closeAllNews();
    closeLoseDialog();
    GameState::setGamePlay();  // the next case is a week of a run in play again
  }
}

TEST_F(HealthReputationTest, ASuicideStillRunsTheWeeksDecays) {
  setStatus(89, 96);
  // No suicide draw at 89; the lose dialog's rank step; health loss with news 3; reputation loss
  // with news 2, neither shown as the lose dialog has paused the run.
  week({30, 1, 3, 1, 2});
  EXPECT_EQ(health(), 88);
  EXPECT_EQ(reputation(), 95);
  ASSERT_FALSE(news().empty());
  EXPECT_EQ(news().back(), popup("自杀身亡", "zisha1", GameConstant::DialogLayer3)) << "the death news lies on top";
  EXPECT_EQ(text("Label_jiankang"), "88");
  EXPECT_EQ(text("Label_mingsheng"), "95");
}

TEST_F(HealthReputationTest, HealthLossesWarnByTheHealthAfterTheLoss) {
  struct Case {
    int before;
    std::vector<int> draws;
    std::vector<ShownNews> shown;
  };
  const std::vector<Case> cases = {
      {100, {1, 1, 8}, {popup("心情低落，心情-1", "Jiankang_change1")}},
      {96, {1, 2, 8}, {popup("10%自杀风险提示", "checkJiankang_PopAlert3"), popup("心情很差，心情-1", "Jiankang_change2")}},
      {93, {5, 1, 3, 8}, {popup("20%自杀风险提示", "checkJiankang_PopAlert2"), popup("宝宝心里苦，心情-1", "Jiankang_change3")}},
      {90, {5, 1, 4, 8}, {popup("100%自杀风险提示", "checkJiankang_PopAlert1"), popup("鸭梨好大，心情-1", "Jiankang_change4")}},
  };
  for (const auto& c : cases) {
    setStatus(c.before, 100);
    week(c.draws);
    EXPECT_EQ(news(), c.shown) << "health " << c.before;
    EXPECT_EQ(health(), c.before - 1);
    closeAllNews();
  }
}

TEST_F(HealthReputationTest, AtHealth1TheLossIsIgnoredAndOnlyTheDeathNewsShows) {
  setStatus(1, 100);
  week({30, 1, 1, 8});  // the rank step of the lose dialog first
  EXPECT_EQ(health(), 1);
  EXPECT_EQ(news().size(), 1u) << "the death news only: the lose dialog has paused the run";
}

TEST_F(HealthReputationTest, ReputationLossesWarnFrom95AndShowTheMark) {
  setStatus(100, 96);
  week({2, 1, 1});
  EXPECT_EQ(reputation(), 95);
  EXPECT_EQ(news(), (std::vector<ShownNews>{popup("妹子约会警告", "checkMingsheng_PopAlert1"),
                                            popup("大妈议论，名声-1", "Mingsheng_change1")}));
  EXPECT_TRUE(visible("Image_gantanhao_mingsheng"));
  closeAllNews();
  setStatus(100, 100);
  week({2, 1, 2});
  EXPECT_EQ(news(), (std::vector<ShownNews>{popup("抹黑产品，名声-1", "Mingsheng_change2")}));
  EXPECT_FALSE(visible("Image_gantanhao_mingsheng"));
}

TEST_F(HealthReputationTest, BothLossesStackWithTheReputationNewsOnTop) {
  setStatus(96, 96);
  week({1, 4, 1, 2});
  EXPECT_EQ(news(), (std::vector<ShownNews>{popup("10%自杀风险提示", "checkJiankang_PopAlert3"),
                                            popup("鸭梨好大，心情-1", "Jiankang_change4"),
                                            popup("妹子约会警告", "checkMingsheng_PopAlert1"),
                                            popup("抹黑产品，名声-1", "Mingsheng_change2")}));
  EXPECT_TRUE(visible("Image_gantanhao_xinqing"));
  // Next week begins with the 1-in-10 suicide draw (10 lies outside a 1-in-5 draw).
  closeAllNews();
  week({10, 2, 2});
}

// Each draw of the week is pinned by its largest value, which must be accepted, and the one above
// it, which must be refused.
TEST_F(HealthReputationTest, EachDrawOfTheWeekHasItsRange) {
  struct Case {
    const char* draw;
    int health;
    std::vector<int> before;  // the week's draws ahead of the one under test
    int hi;
    std::vector<int> after;   // the rest of the week when the draw is hi
  };
  const Case cases[] = {
      {"suicide at 90", 90, {}, 5, {2, 2}},        {"suicide at 92", 92, {}, 5, {2, 2}},
      {"suicide at 93", 93, {}, 10, {2, 2}},       {"suicide at 95", 95, {}, 10, {2, 2}},
      {"health decay", 100, {}, 4, {2}},           {"health news", 100, {1}, 4, {2}},
      {"reputation decay", 100, {2}, 8, {}},       {"reputation news", 100, {2, 1}, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    setStatus(c.health, 100);
    std::vector<int> draws = c.before;
    draws.push_back(c.hi);
    draws.insert(draws.end(), c.after.begin(), c.after.end());
    week(draws);
    closeAllNews();

    setStatus(c.health, 100);
    draws = c.before;
    draws.push_back(c.hi + 1);
    platform::Random::script(draws);
    EXPECT_THROW(Jiankang_Mingsheng::change(*stage), std::logic_error);
    platform::Random::clearScript();
    closeAllNews();
  }
}

TEST_F(HealthReputationTest, OutsidePlayTheValuesChangeWithoutPopUps) {
  GameState::setGamePause();
  setStatus(95, 95);
  week({1, 30, 1, 1, 1, 1});  // a suicide still opens the lose dialog, which draws the rank step
  EXPECT_TRUE(news().empty());
  EXPECT_EQ(health(), 94);
  EXPECT_EQ(reputation(), 94);
}

}  // namespace
