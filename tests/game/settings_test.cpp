// The title-screen and main-screen settings, driven by node name.
#include <memory>
#include <ostream>
#include <string>

#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/LoginSettingsDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "config/config.h"
#include "meta_fixture.h"

namespace {

using nlohmann::json;

// Runs the title-screen and main-screen settings dialogs through one shared set of checks, then
// tests further buttons on the main-screen dialog alone. The shared tests reach a dialog through
// the function pointers in its table row, so the same body opens, queries and closes either one.
// Buttons are found by node name and tapped through the harness. Results are read back from the
// picture on a switch, the recorded audio calls, the stored save and the shown flags of the
// dialogs. The stage, harness and audio come from the fixture base.
struct SettingsCase {
  const char* name;
  void (*show)(Stage&, const std::string&);
  bool (*isShown)();
  std::string_view music;  // what the music switch starts when nothing has played yet
};

// Both rows must pass the same tests; the track expected from the music switch is the one value in
// which the dialogs may differ.
const SettingsCase kSettings[] = {
    {"LoginSettingsDialog", LoginSettingsDialog::show, LoginSettingsDialog::isDialogShown, config::MUSIC.login_sad},
    {"SettingsDialog", SettingsDialog::show, SettingsDialog::isDialogShown, config::MUSIC.loginMusic},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingsCase. It makes a failing case report the dialog's name instead of the raw bytes of the
// struct.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// The switch state is read from its picture: the off path is the on path with "_dis" before the
// extension.
const std::string kMusicOn = "image/MainScene/SettingsDialog/yinyue_B.png";
const std::string kMusicOff = "image/MainScene/SettingsDialog/yinyue_B_dis.png";
const std::string kSoundOn = "image/MainScene/SettingsDialog/yinxiao_B.png";
const std::string kSoundOff = "image/MainScene/SettingsDialog/yinxiao_B_dis.png";

class BothSettingsTest : public meta_test::MetaDialogTest, public ::testing::WithParamInterface<SettingsCase> {
 protected:
  // The second argument is spelled out because a default argument is not available through a
  // function pointer.
  void open() { GetParam().show(*stage, ""); }
};

// The dialog name becomes the test suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, BothSettingsTest, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BothSettingsTest, OpensAtTheDialogLayerShowingBothSwitchesAndASecondRequestChangesNothing) {
  open();
  EXPECT_TRUE(GetParam().isShown());
  EXPECT_EQ(layerOf("Button_guanbi_yinyue"), GameConstant::DialogLayer1);
  EXPECT_EQ(picture("Button_guanbi_yinyue"), kMusicOn);
  EXPECT_EQ(picture("Button_guanbi_shengyin"), kSoundOn);
  // Counting the children catches a second copy of the dialog, which the shown flag alone would
  // not reveal.
  const auto children = stage->children().size();
  open();
  EXPECT_EQ(stage->children().size(), children);
}

TEST_P(BothSettingsTest, TheSwitchesShowTheSavedStateWhenOpened) {
  // Both flags are cleared before opening, so the off pictures must come from the saved state and
  // not from a press.
  MusicAndSound::setMusicOn_state(false);
  MusicAndSound::setSoundOn_state(false);
  open();
  EXPECT_EQ(picture("Button_guanbi_yinyue"), kMusicOff);
  EXPECT_EQ(picture("Button_guanbi_shengyin"), kSoundOff);
}

TEST_P(BothSettingsTest, MusicSwitchedTwicePausesThenResumesTheSameTrackAndSavesEachPress) {
  // A track has to be playing first; otherwise the second press would have nothing to resume and
  // would take the path of the next test.
  MusicAndSound::myPlayMusic(config::MUSIC.loginMusic);
  open();
  ASSERT_TRUE(harness->tap("Button_guanbi_yinyue"));
  EXPECT_TRUE(audio->isMusicPaused());
  EXPECT_EQ(stored()["music_on"], false);
  EXPECT_EQ(picture("Button_guanbi_yinyue"), kMusicOff);

  ASSERT_TRUE(harness->tap("Button_guanbi_yinyue"));
  EXPECT_FALSE(audio->isMusicPaused());
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_EQ(audio->currentMusic(), config::MUSIC.loginMusic);
  // The last call tells a resume from a restart: playing the same track again would also satisfy
  // the checks on the current music.
  EXPECT_EQ(audio->calls().back(), "resumeMusic");
  EXPECT_EQ(stored()["music_on"], true);
  EXPECT_EQ(picture("Button_guanbi_yinyue"), kMusicOn);
}

TEST_P(BothSettingsTest, MusicSwitchedOnWhenNothingPlayedYetStartsTheScreensOwnTrack) {
  MusicAndSound::setMusicOn_state(false);
  open();
  ASSERT_TRUE(harness->tap("Button_guanbi_yinyue"));
  EXPECT_EQ(audio->currentMusic(), GetParam().music);
  EXPECT_TRUE(audio->isMusicPlaying());
  // 0.3 has no exact binary form, so the volume is compared with a small tolerance.
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
}

TEST_P(BothSettingsTest, TurningSoundOffStillClicksAndTurningItOnIsSilent) {
  open();
  ASSERT_TRUE(harness->tap("Button_guanbi_shengyin"));
  EXPECT_EQ(effectsPlayed(config::SOUND.click), 1);
  EXPECT_FALSE(MusicAndSound::isSoundOn());
  EXPECT_EQ(stored()["sound_on"], false);
  EXPECT_EQ(picture("Button_guanbi_shengyin"), kSoundOff);

  ASSERT_TRUE(harness->tap("Button_guanbi_shengyin"));
  // The count stays at 1, not 2: the press that turns sound on is handled while sound is still
  // off.
  EXPECT_EQ(effectsPlayed(config::SOUND.click), 1);
  EXPECT_EQ(audio->calls().back(), "stopAllEffects");  // the press's click met the old, silent flag
  EXPECT_TRUE(MusicAndSound::isSoundOn());
  EXPECT_EQ(stored()["sound_on"], true);
  EXPECT_EQ(picture("Button_guanbi_shengyin"), kSoundOn);
  // The switch itself neither plays nor stops anything beyond that click.
  EXPECT_EQ(std::count(audio->calls().begin(), audio->calls().end(), std::string("stopAllEffects")), 1);
}

TEST_P(BothSettingsTest, CloseRemovesTheDialogAndItOpensAgain) {
  open();
  ASSERT_TRUE(harness->tap("Button_guanbi"));
  EXPECT_FALSE(GetParam().isShown());
  EXPECT_FALSE(harness->find("Button_guanbi_yinyue"));
  EXPECT_EQ(stored(), nullptr);  // closing saves nothing
  // Opening again proves that the shown flag was cleared along with the nodes; with the flag left
  // set, this request would be ignored like a repeated one.
  open();
  EXPECT_TRUE(shown("Button_guanbi_yinyue"));
}

class MainSettingsTest : public meta_test::MetaDialogTest {};

TEST_F(MainSettingsTest, MoreGamesOpensAboveTheSettingsAndClosingItReturnsToThem) {
  SettingsDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_gengduo_youxi"));
  EXPECT_TRUE(SettingsDialog::isDialogShown());
  EXPECT_TRUE(GengduoyouxiDialog::isDialogShown());
  // The list was added later on the same layer, so it lies on top and takes the taps.
  EXPECT_EQ(layerOf("Button_game1"), GameConstant::DialogLayer1);
  // Three parent steps lead from the game button to the root of its dialog. That root must be the
  // stage's last child, because among children on the same layer the later one is on top.
  EXPECT_EQ(stage->children().back(), harness->find("Button_game1")->parent()->parent()->parent());
  ASSERT_TRUE(harness->tap("Button_queding"));
  EXPECT_FALSE(GengduoyouxiDialog::isDialogShown());
  // A successful tap on the music switch shows that the settings below can be reached again.
  EXPECT_TRUE(harness->tap("Button_guanbi_yinyue"));
}

TEST_F(MainSettingsTest, RecordsCloseTheSettingsAndClosingTheAchievementsLeavesTheMainScreen) {
  SettingsDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_dulvar_jilu"));
  EXPECT_FALSE(SettingsDialog::isDialogShown());
  EXPECT_FALSE(harness->find("Button_guanbi_yinyue"));
  EXPECT_TRUE(ChengjiuDialog::isDialogShown());
  ASSERT_TRUE(harness->tap("Button_likai"));
  EXPECT_FALSE(ChengjiuDialog::isDialogShown());
  EXPECT_FALSE(SettingsDialog::isDialogShown());
  // Both dialogs must be gone: closing the achievements does not bring the settings back.
  EXPECT_FALSE(harness->find("Button_guanbi"));
}

TEST_F(MainSettingsTest, RestartClosesTheSettingsAndOpensTheRunStartWithTheOpeningMoney) {
  // An amount far from the opening money makes sure that the 5000 checked below comes from a
  // reset.
  PlayerMoney::setPlayerMoney(123456);
  SettingsDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_chongxin_kaishi"));
  EXPECT_FALSE(SettingsDialog::isDialogShown());
  EXPECT_FALSE(harness->find("Button_guanbi_yinyue"));
  EXPECT_TRUE(StartDialog::isDialogShown());
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
}

TEST_F(MainSettingsTest, TheTutorialButtonStopsARunningRunAtTheFirstTutorialPage) {
  // The run is put in play with the market button shown and the work buttons enabled, so that each
  // result checked on the bar and the work buttons is a real change.
  GameState::setGamePlay();
  stage->showBottom_shichang();
  stage->setWorkButtonsEnable();
  SettingsDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_youxi_jiaocheng"));
  EXPECT_FALSE(SettingsDialog::isDialogShown());
  EXPECT_TRUE(TeachScene_1::isDialogShown());
  EXPECT_TRUE(TeachState::get());
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
  EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, false));
}

TEST_F(MainSettingsTest, OpensInEveryRunState) {
  for (bool inPlay : {false, true}) {
    inPlay ? GameState::setGamePlay() : GameState::setGamePause();
    SettingsDialog::show(*stage);
    EXPECT_TRUE(shown("Button_dulvar_jilu")) << inPlay;
    // Closing ends each pass; if the dialog stayed open, the second show would be ignored and the
    // in-play state would go untested.
    ASSERT_TRUE(harness->tap("Button_guanbi"));
  }
}

TEST_F(MainSettingsTest, DuringTheTutorialOnlyTheButtonsThatLeaveTheRunAloneWork) {
  TeachState::set(true);
  SettingsDialog::show(*stage);
  for (auto name : {"Button_jieshu_youxi", "Button_chongxin_kaishi", "Button_youxi_jiaocheng"}) {
    // The search starts at the stage's last child, the dialog just opened, so a node of the same
    // name elsewhere on the stage cannot be picked.
    auto button = std::dynamic_pointer_cast<platform::Button>(harness->find(stage->children().back(), name));
    ASSERT_TRUE(button) << name;
    EXPECT_FALSE(button->isEnabled()) << name;
    // The tap's own result is not checked; what counts is that the settings stay open and, after
    // the loop, that no other dialog has appeared.
    harness->tapAsPlayer(button);
    EXPECT_TRUE(SettingsDialog::isDialogShown()) << name;
  }
  EXPECT_FALSE(StartDialog::isDialogShown());
  EXPECT_FALSE(JieShuDialog::isDialogShown());
  EXPECT_FALSE(TeachScene_1::isDialogShown());
  ASSERT_TRUE(harness->tap("Button_gengduo_youxi"));
  ASSERT_TRUE(harness->tap("Button_queding"));
  // Records come last because this button closes the settings, and the taps before it need them
  // open.
  ASSERT_TRUE(harness->tap("Button_dulvar_jilu"));
  EXPECT_TRUE(ChengjiuDialog::isDialogShown());
}

}  // namespace
