/*
 * Plays the title screen through an application harness and checks its layout, its music and where
 * its buttons lead. Each test enters the title at a chosen window width, taps buttons by node
 * name, and then looks at the scene tree and at what the recording audio backend noted. Sound
 * switches and the platform name have to be set before the title is entered, because the tests
 * judge what the scene does on entering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/LoginSettingsDialog.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/TitleScene.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "support/AppHarness.h"

namespace {

using platform::Node;

// Picks the sound effects out of all recorded calls, in order, and cuts off the 11 characters of
// "playEffect ", so "playEffect sound/click.mp3" becomes "sound/click.mp3".
std::vector<std::string> effectsPlayed(const platform::RecordingAudioBackend& audio) {
  std::vector<std::string> out;
  for (const auto& call : audio.calls())
    if (call.rfind("playEffect ", 0) == 0) out.push_back(call.substr(11));
  return out;
}

// A node's position is relative to its parent, so the parent converts it; a node without a parent
// is already in world coordinates.
float worldX(const Node& n) {
  auto parent = n.parent();
  return parent ? parent->convertToWorldSpace(n.position()).x : n.position().x;
}

class TitleSceneTest : public ::testing::Test {
 protected:
  // The backend is set before the scene is entered, so that the title music is recorded. A new
  // harness is built before the assignment frees an old one, which is why tests that enter more
  // than once reset `h` in between.
  void enterTitle(int windowWidth = 720) {
    h = std::make_unique<test_support::AppHarness>(windowWidth, 960);
    platform::Audio::setBackend(audio);
    MyApp::registerScenes(h->app());
    h->app().enterScene("TitleScene");
    h->advance(0.1f);
  }
  // Reaches the layout through one of its buttons, and gives null when that button is not in the
  // scene.
  Node::Ptr titleLayout() const {
    auto kaishi = h->find("Button_kaishi");
    return kaishi ? kaishi->parent() : nullptr;
  }
  // Looks at direct children of the scene only; an animation nested deeper is not counted.
  std::vector<platform::Armature::Ptr> armatures() const {
    std::vector<platform::Armature::Ptr> out;
    for (const auto& child : h->scene()->children())
      if (auto a = std::dynamic_pointer_cast<platform::Armature>(child)) out.push_back(a);
    return out;
  }
  // The platform name is static and would otherwise carry over from one test into the next.
  void TearDown() override { platform::Device::setPlatformName(""); }

  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::unique_ptr<test_support::AppHarness> h;
  const std::string clickSoft{config::SOUND.click_soft};
};

TEST_F(TitleSceneTest, ShowsItsLayoutCentredOverTheTitleAnimationAndPlaysTheTitleMusic) {
  enterTitle(1080);
  ASSERT_TRUE(std::dynamic_pointer_cast<TitleScene>(h->scene()));
  auto layout = titleLayout();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->parent(), h->scene());
  EXPECT_EQ(layout->zOrder(), 2);
  // The layout is 720 wide, so centring it in 1080 shifts it by 540 - 360 = 180.
  EXPECT_FLOAT_EQ(layout->position().x, 1080 / 2.0f - 360);

  auto anims = armatures();
  ASSERT_EQ(anims.size(), 1u);
  EXPECT_EQ(anims[0]->armatureName(), "MN_biaoti");
  EXPECT_EQ(anims[0]->zOrder(), 1);
  EXPECT_EQ(anims[0]->position(), (platform::Vec2{540, 480}));
  EXPECT_EQ(h->scene()->children().back(), layout);  // the layout lies above the animation

  for (auto name : {"Button_kaishi", "Button_shezhi", "Button_gengduo"}) EXPECT_TRUE(h->find(name)->isVisible()) << name;
  EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
}

TEST_F(TitleSceneTest, StartEmptiesTheTitleAndCrossFadesToTheIntroductionWithinATenthOfASecond) {
  enterTitle();
  auto title = h->scene();
  // Drops the calls made on entering, so the list below holds only what the tap caused.
  audio->clear();
  ASSERT_TRUE(h->tap("Button_kaishi"));

  EXPECT_EQ(effectsPlayed(*audio), (std::vector<std::string>{clickSoft}));
  EXPECT_TRUE(title->children().empty());  // the fade starts from an empty title scene
  EXPECT_TRUE(h->app().inTransition());
  EXPECT_EQ(h->app().outgoingScene(), title);
  EXPECT_TRUE(std::dynamic_pointer_cast<LoginScene>(h->scene()));
  EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);  // played again on entering

  h->advance(0.05f);
  EXPECT_TRUE(h->app().inTransition());
  // 0.05 + 0.051 = 0.101 s, just past the fade, while the check before it falls in the middle.
  h->advance(0.051f);  // a tenth of a second in all, give or take the clock's rounding
  EXPECT_FALSE(h->app().inTransition());
  EXPECT_TRUE(h->find("Button_tiaoguo"));
}

TEST_F(TitleSceneTest, SettingsAndMoreGamesOpenTheirDialogsOverTheTitleWithTheSoftClick) {
  enterTitle();
  auto title = h->scene();
  // Taken before the first dialog, so the counts show one added node on opening and none left
  // after closing.
  const auto before = title->children().size();
  audio->clear();
  ASSERT_TRUE(h->tap("Button_shezhi"));
  EXPECT_TRUE(LoginSettingsDialog::isDialogShown());
  EXPECT_EQ(title->children().size(), before + 1);
  EXPECT_TRUE(h->find("Button_guanbi_yinyue"));
  ASSERT_TRUE(h->tap("Button_guanbi"));
  EXPECT_EQ(title->children().size(), before);

  ASSERT_TRUE(h->tap("Button_gengduo"));
  EXPECT_TRUE(GengduoyouxiDialog::isDialogShown());
  EXPECT_TRUE(h->find("Button_game10"));
  const std::string click{config::SOUND.click};
  // The middle entry comes from the settings' close button, which plays the ordinary click, unlike
  // the two title buttons.
  EXPECT_EQ(effectsPlayed(*audio), (std::vector<std::string>{clickSoft, click, clickSoft}));
  EXPECT_EQ(h->scene(), title);
}

TEST_F(TitleSceneTest, MoreGamesIsHiddenOnAndroidOnly) {
  const struct {
    const char* platformName;
    bool shown;
  } cases[] = {{"linux", true}, {"ios", true}, {"android", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platformName);
    platform::Device::setPlatformName(c.platformName);
    enterTitle();
    EXPECT_EQ(h->find("Button_gengduo")->isVisible(), c.shown);
    EXPECT_TRUE(h->find("Button_shezhi")->isVisible());
    h.reset();
  }
}

TEST_F(TitleSceneTest, EdgeButtonsStayFiftyUnitsInsideTheEdgesAtEveryWidthAndAfterResizing) {
  // Takes the expected width and derives the rest from it: at 540 the settings button is at 490,
  // more games at 50 and start at 270.
  auto expectEdges = [&](float width) {
    SCOPED_TRACE(width);
    EXPECT_FLOAT_EQ(platform::Screen::width(), width);
    EXPECT_FLOAT_EQ(worldX(*h->find("Button_shezhi")), width - 50);
    EXPECT_FLOAT_EQ(worldX(*h->find("Button_gengduo")), 50);
    EXPECT_FLOAT_EQ(worldX(*h->find("Button_kaishi")), width / 2);  // the rest stays centred
    // Guards the access to the first animation in the next line; on failure it leaves only this
    // lambda.
    ASSERT_FALSE(armatures().empty());
    EXPECT_FLOAT_EQ(armatures()[0]->position().x, width / 2);
  };
  for (int width : {720, 1080, 540}) {
    enterTitle(width);
    expectEdges(static_cast<float>(width));
    h.reset();
  }
  enterTitle(720);
  // Here one scene lives through all the widths, whereas the loop above enters a new one each
  // time; 720 comes last to show that the layout also finds its way back.
  for (int width : {1080, 540, 720}) {
    h->resizeWidth(width);
    expectEdges(static_cast<float>(width));
  }
  EXPECT_TRUE(h->tap("Button_shezhi"));
  EXPECT_TRUE(h->tap("Button_guanbi"));  // the settings cover the title until closed
  EXPECT_TRUE(h->tap("Button_gengduo"));
}

TEST_F(TitleSceneTest, SwitchesOffMakeTheTitleSilent) {
  MusicAndSound::setMusicOn_state(false);
  MusicAndSound::setSoundOn_state(false);
  enterTitle();
  ASSERT_TRUE(h->tap("Button_kaishi"));
  // Longer than the fade, so the introduction has been entered too and its own start of the music
  // is covered by the silence checks.
  h->advance(0.2f);
  EXPECT_TRUE(effectsPlayed(*audio).empty());
  EXPECT_TRUE(audio->currentMusic().empty());
  EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
