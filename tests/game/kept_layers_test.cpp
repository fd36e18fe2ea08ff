// The main screen drawn with its unchanged layers kept as one picture, played through a week,
// the buy dialog and a stack of news pop-ups: every frame is the same, pixel for pixel, as the
// whole screen drawn afresh.
#include "main_scene_fixture.h"

#include "app/models/Dialogs/NewsDialog.h"
#include "app/scenes/Stage.h"
#include "support/KeptLayersCheck.h"

namespace main_scene_test {
namespace {

class KeptLayersTest : public MainSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Plays `frames` display frames, each drawn both ways.
  void expectFramesMatch(const char* while_, int frames = 40) {
    for (int i = 0; i < frames; ++i) {
      h->advance(1.0f / 60);
      const std::size_t differing = check->differingPixels(*h->scene());
      ASSERT_EQ(differing, 0u) << while_ << ", frame " << i;
      keptFrames += check->cache().lastFrame().keptLayers > 0;
    }
  }
  std::unique_ptr<test_support::KeptLayersCheck> check;
  int keptFrames = 0;
};

TEST_P(KeptLayersTest, ARunWithDialogsAndStackedPopupsLooksTheSameFrameByFrame) {
  const int width = GetParam();
  enter(width, 960);
  check = std::make_unique<test_support::KeptLayersCheck>(width, 960);
  expectFramesMatch("the main screen");
  startRun();
  expectFramesMatch("the run started");
  PlayerInfo_Jiankang_data::add(100);
  PlayerInfo::update_jiangkan_xinyu();
  ASSERT_TRUE(h->tap("Button_shichang"));
  expectFramesMatch("the week's pop-ups growing in");
  closePopups();
  expectFramesMatch("the pop-ups closed", 10);
  ASSERT_TRUE(h->tap(slot("huowu", 1)));
  expectFramesMatch("the buy dialog opening");
  auto& stage = static_cast<Stage&>(*h->scene());
  NewsDialog::show(stage, "市场动态", "翡翠宝石3", "");
  expectFramesMatch("one pop-up over the dialog", 10);
  NewsDialog::show(stage, "心情低落，心情-1", "Jiankang_change1", "");
  NewsDialog::show(stage, "大妈议论，名声-1", "Mingsheng_change1", "");
  expectFramesMatch("three pop-ups over the dialog");
  closePopups();
  expectFramesMatch("the pop-ups read", 10);
  ASSERT_TRUE(typeCount("3"));
  expectFramesMatch("a count typed, the caret blinking", 70);
  ASSERT_TRUE(h->tap("Button_mairu"));
  expectFramesMatch("the goods bought");
  EXPECT_GT(keptFrames, 100) << "the kept picture was hardly used";
}

// The narrowest window, the design width and a wide desktop one.
INSTANTIATE_TEST_SUITE_P(Widths, KeptLayersTest, ::testing::Values(540, 720, 1707));

}  // namespace
}  // namespace main_scene_test
