// The switches and flags that the meta features save come back at the next launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/MyApp/MyApp.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Dialogs/LoginSettingsDialog.h"
#include "app/models/Dialogs/QingqiuhaopingDialog.h"
#include "app/models/GameData/GameData.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "app/scenes/Stage.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

namespace {

// What a new process starts with, before it reads the save.
void forgetEverything() {
  // These values live in statics and outlast the first launch's application. Each one differs from
  // what the test expects at the end (music on against off, 0 vouchers against one reward, 0 in
  // tier 4 against 3), so a later match can only come from the save.
  MusicAndSound::setMusicOn_state(true);
  MusicAndSound::setSoundOn_state(true);
  YipinglunDialog::setYipinglun(false);
  VeskJiangquan::set(0);
  for (int tier = 1; tier <= 10; ++tier) Chengjiu_fangzi::setIndex_Value(tier, 0);
  QingqiuhaopingDialog::setDialogNotShown();
  LoginSettingsDialog::setDialogNotShown();
  // The save document held in memory goes too. Otherwise the second launch could find the first
  // one's values there without reading anything.
  GameData() = nlohmann::json::object();
  platform::SaveFacility::reset();
}

TEST(MetaRelaunch, SwitchesReviewFlagVouchersAndCountsSurviveASecondLaunch) {
  test_support::TempFolder folder;
  // The review request opens only under this platform name, which is process-wide and is therefore
  // put back at the end.
  platform::Device::setPlatformName("ios");
  {
    auto audio = std::make_shared<platform::RecordingAudioBackend>();
    platform::Audio::setBackend(audio);
    test_support::AppHarness h;
    // The first launch is wired by hand, and the save facility has to be initialised before the
    // data is read. The second launch leaves all of this to MyApp.
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    GameDataRW::readAllData();
    MyApp::registerScenes(h.app());
    h.app().enterScene("TitleScene");
    h.advance(0.1f);
    ASSERT_TRUE(h.tap("Button_shezhi"));
    ASSERT_TRUE(h.tap("Button_guanbi_yinyue"));
    ASSERT_TRUE(h.tap("Button_guanbi_shengyin"));
    ASSERT_TRUE(h.tap("Button_guanbi"));
    auto title = std::dynamic_pointer_cast<Stage>(h.scene());
    ASSERT_TRUE(title);
    QingqiuhaopingDialog::show(*title);
    ASSERT_TRUE(h.tap("Button_guoqu_kankan"));
    // Tier 4 goes from 0 to 3 in memory, and the call after the loop writes the counts out.
    for (int n = 0; n < 3; ++n) Chengjiu_fangzi::addIndex_One(4);
    GameDataRW::writeChengjiu_fangzi();
  }
  // The block above has closed, so the first harness is gone before the state is wiped and a
  // second application is built.
  forgetEverything();

  // A fresh recorder starts with an empty call list, so the playMusic count below covers the
  // second launch alone.
  auto audio = std::make_shared<platform::RecordingAudioBackend>();
  platform::Audio::setBackend(audio);
  MyApp app(MyApp::gameConfig(true, 720, 960));
  app.start();
  app.launch();
  app.tick(0);
  EXPECT_FALSE(MusicAndSound::isMusicOn());
  EXPECT_FALSE(MusicAndSound::isSoundOn());
  EXPECT_TRUE(YipinglunDialog::getYipinglun());
  EXPECT_EQ(VeskJiangquan::get(), QingqiuhaopingDialog::kReward);
  EXPECT_EQ(Chengjiu_fangzi::getIndex_Value(4), 3);
  // The title stays silent, and the review request never asks again.
  EXPECT_EQ(std::count_if(audio->calls().begin(), audio->calls().end(),
                          [](const std::string& c) { return c.rfind("playMusic", 0) == 0; }),
            0);
  auto title = std::dynamic_pointer_cast<Stage>(app.runningScene());
  ASSERT_TRUE(title);
  // The saved flag keeps the request from opening, so the vouchers stay at one reward instead of
  // two.
  QingqiuhaopingDialog::show(*title);
  EXPECT_FALSE(QingqiuhaopingDialog::isDialogShown());
  EXPECT_EQ(VeskJiangquan::get(), QingqiuhaopingDialog::kReward);
  platform::Device::setPlatformName("");
}

}  // namespace
