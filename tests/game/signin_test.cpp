// The daily sign-in between the introduction and the main screen, with a scripted wall clock.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/Dialogs/QiandaoDialog.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/QiandaoManager/QiandaoManager.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/scenes/Stage.h"
#include "build_settings.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

namespace {

// Plays the daily sign-in from the introduction scene to the main scene against a scripted clock.
// A launch sets the day counter and the last claim time, enters the introduction and runs the
// check. When a reward is due, the check pays and saves at once and leaves a dialog waiting for
// OK; otherwise it goes straight on to the main scene. Tests then read the visible marks, the
// recorded audio calls, the save and the current scene.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kLastClaim = 1'800'000'000;

// Stands in for the main scene, which another part of the game registers under this name.
class MainSceneStandIn : public Stage {};

class SigninTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Audio::setBackend(audio);
    // The save facility is set up before a scene is entered, because a claim writes the save
    // during the check itself.
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    MyApp::registerScenes(h.app());
    h.app().registerScene("MainScene", [](const nlohmann::json&) { return std::make_shared<MainSceneStandIn>(); });
    clockAt(kLastClaim);
  }
  // The override outlives the fixture object, so it has to be removed by hand.
  void TearDown() override { platform::Device::setWallClockOverride({}); }

  void clockAt(std::int64_t now) {
    platform::Device::setWallClockOverride([now] { return static_cast<long long>(now); });
  }
  // A launch: the records as a save left them, then the check on the introduction scene.
  void launch(int day, std::int64_t lastClaim, std::int64_t now) {
    LoginDay::set(day);
    LoginDay::setGiftTime_(lastClaim);
    clockAt(now);
    h.app().enterScene("LoginScene");
    // The short advance lets the scene change finish before the current scene is read.
    h.advance(0.2f);
    // The introduction is kept so that a test can later tell whether the app is still on the same
    // scene.
    intro = h.scene();
    // Calls recorded while the introduction came up are dropped, so later counts cover what the
    // check and the following taps cause.
    audio->clear();
    QiandaoManager::checkQiandaoDialog(static_cast<Stage&>(*intro));
  }
  // The cast succeeds just for the type registered as "MainScene", so it identifies the scene
  // without a name lookup.
  bool onMainScene() const { return std::dynamic_pointer_cast<MainSceneStandIn>(h.scene()) != nullptr; }
  // The numbers of the marks of that kind ("Image_day", "Image_yiling") that are visible.
  std::vector<int> visibleMarks(const std::string& prefix) const {
    std::vector<int> out;
    // Marks that are missing or hidden are both left out, so an empty result also fits a dialog
    // that has been removed.
    for (int i = 1; i <= 9; ++i)
      if (auto mark = h.find(prefix + std::to_string(i)); mark && mark->isVisible()) out.push_back(i);
    return out;
  }
  nlohmann::json saved(const char* key) const {
    auto stored = platform::SaveFacility::load();
    // A missing save and a missing key both give a null value, so comparing with nullptr means
    // that this key was not saved.
    if (!stored || !stored->contains(key)) return nullptr;
    return (*stored)[key];
  }
  int countOf(const std::string& call) const {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the count; the whole recorded text must
    // match, arguments included.
    for (const auto& c : audio->calls()) n += c == call;
    return n;
  }

  // Members are built in this order and destroyed in reverse, so the folder exists before the
  // harness and outlives it.
  test_support::TempFolder folder;
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  test_support::AppHarness h;
  platform::Scene::Ptr intro;
};

// One launch and its expected outcome. With counter 3 and a claim 30 h ago, mark 3 is shown, marks
// 1 and 2 count as claimed, 30000 is paid and the counter moves to 4.
struct Claim {
  const char* what;
  int day;                 // the saved counter
  std::int64_t lastClaim;  // 0: never claimed
  std::int64_t now;
  int markShown;           // 0: no dialog
  std::vector<int> claimedShown;
  int reward;
  int dayAfter;
};

void PrintTo(const Claim& c, std::ostream* os) { *os << c.what; }

class SigninRuleTest : public SigninTest, public ::testing::WithParamInterface<Claim> {};

// The reward is 10000 times the day shown. From two full days after the last claim the series
// falls back to day 1, while one second less keeps it going. Counter 10 still shows and pays day 9
// and stays at 10.
const Claim kClaims[] = {
    {"first claim ever", 1, 0, kLastClaim, 1, {}, 10000, 2},
    {"30 h after a day-2 claim", 3, kLastClaim, kLastClaim + 30 * kHour, 3, {1, 2}, 30000, 4},
    {"exactly one day", 5, kLastClaim, kLastClaim + kDay, 5, {1, 2, 3, 4}, 50000, 6},
    {"one second short of two days", 5, kLastClaim, kLastClaim + 2 * kDay - 1, 5, {1, 2, 3, 4}, 50000, 6},
    {"exactly two days", 5, kLastClaim, kLastClaim + 2 * kDay, 1, {}, 10000, 2},
    {"50 h after a day-7 claim", 8, kLastClaim, kLastClaim + 50 * kHour, 1, {}, 10000, 2},
    {"day 9", 9, kLastClaim, kLastClaim + 25 * kHour, 9, {1, 2, 3, 4, 5, 6, 7, 8}, 90000, 10},
    {"day 10 and later", 10, kLastClaim, kLastClaim + 25 * kHour, 9, {1, 2, 3, 4, 5, 6, 7, 8}, 90000, 10},
};

TEST_P(SigninRuleTest, ADueRewardShowsTheDayPaysAndSavesTheClaim) {
  const Claim& c = GetParam();
  // A balance other than zero proves that the reward is added: day 3 must give 30500, not 30000.
  VeskJiangquan::set(500);
  launch(c.day, c.lastClaim, c.now);
  ASSERT_TRUE(QiandaoDialog::isDialogShown());
  EXPECT_EQ(visibleMarks("Image_day"), std::vector<int>{c.markShown});
  EXPECT_EQ(visibleMarks("Image_yiling"), c.claimedShown);
  EXPECT_EQ(VeskJiangquan::get(), 500 + c.reward);
  EXPECT_EQ(saved("vesk_Jiangquan"), 500 + c.reward) << "saved before the player presses anything";
  EXPECT_EQ(LoginDay::get(), c.dayAfter);
  EXPECT_EQ(saved("loginDay"), c.dayAfter);
  EXPECT_EQ(saved("giftTime"), c.now);
  // A full second is ample time for a scene change to show up if the check had wrongly started
  // one.
  h.advance(1);
  EXPECT_EQ(h.scene(), intro) << "the dialog waits on the introduction scene";
  EXPECT_EQ(countOf("stopMusic release"), 0) << "the introduction music goes on until OK";
}

INSTANTIATE_TEST_SUITE_P(Claims, SigninRuleTest, ::testing::ValuesIn(kClaims), [](const auto& info) {
  std::string name;
  // GoogleTest allows letters, digits and underscores in these names, so other characters are
  // dropped: "day 9" becomes "day9". Two descriptions must not become equal after this. The cast
  // is needed because isalnum is undefined for negative char values.
  for (const char* p = info.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

TEST_F(SigninTest, NoRewardDueGoesStraightToTheMainSceneAndSavesNothing) {
  struct Case {
    const char* what;
    std::int64_t now;
  };
  // A clock set back gives a negative interval, which must count as no reward due and not as a
  // broken series.
  const Case cases[] = {
      {"10 h after the last claim", kLastClaim + 10 * kHour},
      {"one second short of a day", kLastClaim + kDay - 1},
      {"the clock set back before the last claim", kLastClaim - 3 * kDay},
      {"the clock set back by a second", kLastClaim - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts from the same records and a cleared call list, so the single music stop
    // belongs to that pass.
    launch(4, kLastClaim, c.now);
    EXPECT_FALSE(QiandaoDialog::isDialogShown());
    EXPECT_EQ(countOf("stopMusic release"), 1);
    EXPECT_TRUE(h.app().inTransition()) << "a cross-fade";
    h.advance(0.2f);
    EXPECT_TRUE(onMainScene());
    EXPECT_EQ(LoginDay::get(), 4);
    EXPECT_EQ(LoginDay::getGiftTime_(), kLastClaim);
    // All passes share one save, so a write in an earlier pass would show up here too.
    EXPECT_EQ(saved("loginDay"), nullptr) << "nothing saved";
  }
}

TEST_F(SigninTest, OkStopsTheMusicAndCrossFadesToTheMainScene) {
  launch(1, 0, kLastClaim);
  ASSERT_TRUE(h.tap("Button_queding"));
  EXPECT_EQ(countOf("playEffect sound/click.mp3"), 1);
  EXPECT_EQ(countOf("stopMusic release"), 1);
  EXPECT_FALSE(QiandaoDialog::isDialogShown());
  EXPECT_TRUE(h.app().inTransition());
  // The marks must already be gone while the cross-fade is still running, not just after the scene
  // has changed.
  EXPECT_FALSE(h.find("Image_day1")) << "the dialog is removed";
  h.advance(0.2f);
  EXPECT_TRUE(onMainScene());
}

TEST_F(SigninTest, TheNextLaunchGoesOnFromTheSavedClaim) {
  launch(1, 0, kLastClaim);
  // Read back as the next launch reads the save: 10 h later no reward, a day later day 2.
  LoginDay::set(7);
  // Together with the day above, this puts wrong values in memory, so the 2 and the claim time
  // checked below can come from nothing but the save.
  LoginDay::setGiftTime_(0);
  // Loading comes first, since the next call takes the day and claim time from the loaded data.
  GameDataRW::loadGameData();
  GameDataRW::readLoginDay();
  EXPECT_EQ(LoginDay::get(), 2);
  EXPECT_EQ(LoginDay::getGiftTime_(), kLastClaim);
  clockAt(kLastClaim + 10 * kHour);
  EXPECT_FALSE(LoginDay::isTimeIntervalMoreThanOneDay());
}

// The introduction hands over to the check when it is skipped and when it is finished.
TEST_F(SigninTest, SkipAndTheLastPageBothRunTheCheckOnTheIntroduction) {
  struct Case {
    const char* what;
    int continues;           // continue presses before the last button
    const char* lastButton;
  };
  // Three continue presses lead from page 1 to page 4, and the fourth one ends the introduction.
  const Case cases[] = {{"skip on page 1", 0, "Button_tiaoguo"}, {"continue on page 4", 3, "Button_jixu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous pass showed the dialog and claimed the reward, so the shown flag and both
    // records are reset to make a first claim due again.
    QiandaoDialog::setDialogNotShown();
    LoginDay::set(1);
    LoginDay::setGiftTime_(0);
    h.app().enterScene("LoginScene");
    h.advance(0.2f);
    auto scene = h.scene();
    for (int i = 0; i < c.continues; ++i) ASSERT_TRUE(h.tap("Button_jixu"));
    ASSERT_TRUE(h.tap(c.lastButton));
    ASSERT_TRUE(QiandaoDialog::isDialogShown());
    // This check is fatal because the next line reads the first child.
    ASSERT_EQ(scene->children().size(), 1u) << "the dialog alone on the emptied introduction";
    EXPECT_EQ(scene->children()[0]->zOrder(), 100);
    EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);
    ASSERT_TRUE(h.tap("Button_queding"));
    h.advance(0.2f);
    EXPECT_TRUE(onMainScene());
  }
}

TEST_F(SigninTest, WithNoRewardDueSkipGoesStraightToTheMainScene) {
  LoginDay::set(3);
  LoginDay::setGiftTime_(kLastClaim);
  // One hour after the claim is well within the first day, so no reward is due.
  clockAt(kLastClaim + kHour);
  h.app().enterScene("LoginScene");
  h.advance(0.2f);
  ASSERT_TRUE(h.tap("Button_tiaoguo"));
  EXPECT_FALSE(QiandaoDialog::isDialogShown());
  h.advance(0.2f);
  EXPECT_TRUE(onMainScene());
  // Either a cleared track or one that is no longer playing counts as stopped.
  EXPECT_TRUE(audio->currentMusic().empty() || !audio->isMusicPlaying()) << "the music was stopped";
}

}  // namespace
