/*
 * Plays the four-page introduction by tapping its buttons by node name and checks the pages,
 * animations, sounds and positions after each step. The fixture sends audio to a recorder and
 * registers the scenes, then a test calls enterIntro to bring up page 1. The helpers split the
 * scene's children into armatures and everything else, and they read the live scene, so their
 * results are fetched again after a tap. The recorder keeps adding calls, so it is cleared before
 * a tap whose sounds are to be compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MyApp/MyApp.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/LoginScene.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/Audio.h"
#include "platform/FileUtils.h"
#include "support/AppHarness.h"

namespace {

using platform::Node;
using Names = std::vector<std::string>;

// The introduction on a screen wider than the design, so centring and the marker offset show.
class IntroSceneTest : public ::testing::Test {
 protected:
  // The recorder has to be in place before a scene is entered, or page 1's music would start on
  // another backend.
  void SetUp() override {
    platform::Audio::setBackend(audio);
    MyApp::registerScenes(h.app());
  }
  // The short advance after the request lets the scene come up before a test looks for its nodes.
  void enterIntro() {
    h.app().enterScene("LoginScene");
    h.advance(0.2f);
  }
  // The armatures on the scene, bottom to top.
  Names animations() const {
    // Keeps the order of the children, so comparing the list also checks which animation lies
    // under which.
    Names out;
    for (const auto& child : h.scene()->children())
      if (auto a = std::dynamic_pointer_cast<platform::Armature>(child)) out.push_back(a->armatureName());
    return out;
  }
  // Gives null when no armature on the scene has that name.
  std::shared_ptr<platform::Armature> animation(const std::string& name) const {
    for (const auto& child : h.scene()->children())
      if (auto a = std::dynamic_pointer_cast<platform::Armature>(child); a && a->armatureName() == name) return a;
    return nullptr;
  }
  // The page layouts on the scene (everything that is not an armature).
  std::vector<Node::Ptr> pages() const {
    // Sorted out by type alone, so a dialog lying on the scene would be counted as a page too.
    std::vector<Node::Ptr> out;
    for (const auto& child : h.scene()->children())
      if (!std::dynamic_pointer_cast<platform::Armature>(child)) out.push_back(child);
    return out;
  }
  // Keeps the calls that start with "playEffect " and cuts off those 11 characters: "playEffect
  // sound/click.mp3" becomes "sound/click.mp3". Calls such as stopAllEffects are left out.
  Names effects() const {
    Names out;
    for (const auto& call : audio->calls())
      if (call.rfind("playEffect ", 0) == 0) out.push_back(call.substr(11));
    return out;
  }
  // Taps the continue button and checks the one page now shown and its animations.
  void continueTo(const Names& expectedAnimations, int expectedZ) {
    // Holding the old page keeps it alive through the tap, so the new page cannot get the same
    // address and the comparison below really tells them apart.
    auto before = pages();
    audio->clear();
    ASSERT_TRUE(h.tap("Button_jixu"));
    EXPECT_EQ(effects(), (Names{clickSoft}));
    auto now = pages();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], before.at(0));
    EXPECT_EQ(now[0]->zOrder(), expectedZ);
    // Half the 1080 window less half the 720 layout: a centred page begins at 180.
    EXPECT_FLOAT_EQ(now[0]->position().x, 540 - 360);
    EXPECT_EQ(animations(), expectedAnimations);
  }

  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  test_support::AppHarness h{1080, 960};
  const std::string clickSoft{config::SOUND.click_soft};
  const std::string dalei{config::SOUND.dalei};
};

TEST_F(IntroSceneTest, PageOneShowsItsTwoAnimationsOverItsLayoutAndPlaysTheIntroductionMusic) {
  enterIntro();
  ASSERT_TRUE(std::dynamic_pointer_cast<LoginScene>(h.scene()));
  auto page = pages();
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]->zOrder(), 1);
  EXPECT_FLOAT_EQ(page[0]->position().x, 180);
  EXPECT_EQ(h.scene()->children().front(), page[0]);  // both animations lie above it

  EXPECT_EQ(animations(), (Names{"Login1", "Login1_ZhayanTanqi"}));
  auto login1 = animation("Login1");
  auto tanqi = animation("Login1_ZhayanTanqi");
  EXPECT_EQ(login1->zOrder(), GameConstant::DialogLayer2);
  EXPECT_EQ(login1->position(), (platform::Vec2{540, 480}));
  EXPECT_EQ(tanqi->zOrder(), GameConstant::DialogLayer2);
  auto marker = h.find(page[0], "AniPos");
  ASSERT_TRUE(marker);
  // The marker's x counts from the page's left edge, and the page itself is shifted by 540 - 360 =
  // 180. A marker at 100 would put the animation at 280; y is not shifted.
  EXPECT_EQ(tanqi->position(), (platform::Vec2{marker->position().x - 360 + 540, marker->position().y}));

  EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(IntroSceneTest, ContinueLeadsThroughPagesTwoThreeAndFourInOrder) {
  enterIntro();
  audio->clear();
  // Tapped here and not through continueTo, which accepts the click as the only effect.
  ASSERT_TRUE(h.tap("Button_jixu"));
  EXPECT_EQ(effects(), (Names{clickSoft, dalei}));  // the thunderclap after the click
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_EQ(pages()[0]->zOrder(), 1);
  EXPECT_FALSE(h.find("Button_tiaoguo"));
  EXPECT_EQ(animations(), (Names{"Login2"}));

  continueTo({"Login3"}, 1);
  // Page 4's layout covers both of its animations, and the fire lies under the other one.
  continueTo({"Login3_Huoyan", "Login4"}, GameConstant::DialogLayer3);
  EXPECT_EQ(animation("Login3_Huoyan")->zOrder(), GameConstant::DialogLayer1);
  EXPECT_EQ(animation("Login4")->zOrder(), GameConstant::DialogLayer2);
  // The last child is drawn on top, the reverse of page 1, where the layout is the first child.
  EXPECT_EQ(h.scene()->children().back(), pages()[0]);

  audio->clear();
  ASSERT_TRUE(h.tap("Button_jixu"));
  EXPECT_EQ(effects(), (Names{clickSoft}));
  // A first launch: the sign-in dialog stands alone on the emptied scene.
  ASSERT_EQ(h.scene()->children().size(), 1u);
  EXPECT_TRUE(h.scene()->children()[0]->findByName("Image_day1"));
  // Clearing the recorder drops its list of calls but not the current music, so this still holds
  // after several clears.
  EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);  // the music goes on
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(IntroSceneTest, SkipOnPageOneNeverShowsTheOtherPages) {
  enterIntro();
  auto scene = h.scene();
  audio->clear();
  ASSERT_TRUE(h.tap("Button_tiaoguo"));
  EXPECT_EQ(effects(), (Names{clickSoft}));
  // A first launch: only the sign-in dialog is left, and it waits for its OK.
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_TRUE(scene->children()[0]->findByName("Image_day1"));
  // Gives a delayed page or scene change time to happen, so that the checks below would notice it.
  h.advance(2);
  EXPECT_EQ(h.scene(), scene);
  EXPECT_EQ(scene->children().size(), 1u);
  EXPECT_FALSE(h.find("Button_jixu"));
}

TEST_F(IntroSceneTest, PagesFollowTheScreenCentreWhenTheWindowIsResized) {
  enterIntro();
  // 720 is the layout's own width, so the centre is 360 and the page offset 0. The page already on
  // screen has to move.
  h.resizeWidth(720);
  EXPECT_FLOAT_EQ(pages()[0]->position().x, 0);
  EXPECT_EQ(animation("Login1")->position(), (platform::Vec2{360, 480}));
  // The second half covers a page that is created after the resize.
  ASSERT_TRUE(h.tap("Button_jixu"));
  EXPECT_FLOAT_EQ(pages()[0]->position().x, 0);
  EXPECT_EQ(animation("Login2")->position(), (platform::Vec2{360, 480}));
}

TEST_F(IntroSceneTest, SkipButtonKeepsToTheTopRightCornerAtEveryWidthAndAfterResizing) {
  // Where the skip button's centre should be: 70 in from the right edge, 55 down from the top.
  auto expectCorner = [&](float width) {
    auto box = h.find("Button_tiaoguo")->boundingBoxInWorld();
    // At 1080 wide the centre is at 1010, at 540 at 470, and y is 905 both times, counted from the
    // bottom. The world box is used so that the page's own offset is included.
    EXPECT_FLOAT_EQ(box.x + box.width / 2, width - 70) << width;
    EXPECT_FLOAT_EQ(box.y + box.height / 2, 960 - 55) << width;
  };
  enterIntro();
  expectCorner(1080);
  for (int width : {540, 1707, 720}) {
    h.resizeWidth(width);
    expectCorner(static_cast<float>(width));
  }
  // The button must still take a tap where the last resize left it.
  EXPECT_TRUE(h.tap("Button_tiaoguo"));
}

TEST_F(IntroSceneTest, LightningOfPageTwoStaysClearOfTheChapterRibbon) {
  for (int width : {540, 720, 1707}) {
    h.resizeWidth(width);
    // Entering again starts from page 1, so each width gets a page 2 laid out for it.
    enterIntro();
    ASSERT_TRUE(h.tap("Button_jixu"));
    const platform::Rect ribbon = h.find("Image_zhangjie")->boundingBoxInWorld();
    const platform::Vec2 centre = animation("Login2")->position();
    auto exported = platform::FileUtils::readFile("image/Animation_export/Login2/Login2.json");
    ASSERT_TRUE(exported);
    const auto doc = nlohmann::json::parse(*exported);
    int bolts = 0;
    for (const auto& bone : doc["bones"]) {
      if (bone["name"].get<std::string>().rfind("bolt", 0) != 0) continue;
      ++bolts;
      const float w = bone["size"][0], bh = bone["size"][1];
      // A bone's pos is its centre relative to the animation's. With the animation at 360, a bone
      // at 100 and 80 wide reaches from 420 to 500.
      const float x = centre.x + bone["pos"][0].get<float>() - w / 2;
      const float y = centre.y + bone["pos"][1].get<float>() - bh / 2;
      // Two boxes are apart when one lies wholly left, right, below or above the other; touching
      // edges still count as apart.
      const bool apart = x + w <= ribbon.x || x >= ribbon.x + ribbon.width || y + bh <= ribbon.y ||
                         y >= ribbon.y + ribbon.height;
      EXPECT_TRUE(apart) << bone["name"] << " at " << width << " wide crosses the chapter ribbon";
    }
    // Without this count the test would pass with nothing checked if the bones were renamed.
    EXPECT_EQ(bolts, 2);
  }
}

TEST_F(IntroSceneTest, SwitchesOffKeepTheIntroductionSilent) {
  // Switched off before the scene is entered, as page 1 starts its music on entry.
  MusicAndSound::setMusicOn_state(false);
  MusicAndSound::setSoundOn_state(false);
  enterIntro();
  for (int page = 1; page <= 4; ++page) ASSERT_TRUE(h.tap("Button_jixu")) << "page " << page;
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(audio->currentMusic().empty());
  int stops = 0;
  for (const auto& call : audio->calls()) stops += call == "stopAllEffects";
  // With sound off, each request for an effect shows up as one stopAllEffects: four clicks and the
  // thunderclap make 5.
  EXPECT_EQ(stops, 5);  // page 1's continue asks for two effects
}

}  // namespace
