// The two message boxes through which every refusal is shown.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/models/Dialogs/ErrorBigDialog.h"
#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"

namespace {

// Runs the same checks on both message boxes by calling their static functions through a table of
// pointers. show() adds the box to the stage it is given, isShown() tells whether it is open, and
// the tests compare that flag with the stage's children and the label text. The last two tests use
// both boxes or a competing panel, so they build their own harness and stage.
struct Box {
  const char* name;
  bool (*isShown)();
  void (*show)(Stage&, const std::string&);
};

const Box kBoxes[] = {
    {"ErrorDialog", ErrorDialog::isDialogShown, ErrorDialog::show},
    {"ErrorBigDialog", ErrorBigDialog::isDialogShown, ErrorBigDialog::show},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Box.
// Without it, failure messages would print the struct's raw bytes.
void PrintTo(const Box& box, std::ostream* os) { *os << box.name; }

class MessageBoxTest : public ::testing::TestWithParam<Box> {
 protected:
  void SetUp() override {
    platform::Audio::setBackend(audio);
    harness.run(stage);
  }
  // The fallback text lets a comparison fail with a readable message instead of dereferencing null
  // when no box is open.
  std::string shownText() const {
    auto label = harness.find<platform::Label>("Label_error");
    return label ? label->text() : "(no box)";
  }

  test_support::AppHarness harness;
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::shared_ptr<test_support::RecordingStage> stage = std::make_shared<test_support::RecordingStage>();
};

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MessageBoxTest, ShowsTheTextAtDialogLayer1AndDropsASecondMessage) {
  const Box& box = GetParam();
  box.show(*stage, "你的钱不够！");
  EXPECT_TRUE(box.isShown());
  ASSERT_EQ(stage->children().size(), 1u);
  EXPECT_EQ(stage->children()[0]->zOrder(), GameConstant::DialogLayer1);
  EXPECT_EQ(shownText(), "你的钱不够！");

  box.show(*stage, "second message");
  // The second message is neither stacked, queued nor written over the first.
  EXPECT_EQ(stage->children().size(), 1u);
  EXPECT_EQ(shownText(), "你的钱不够！");
  // A message box never touches the stage's buttons.
  EXPECT_TRUE(stage->calls.empty());
}

TEST_P(MessageBoxTest, OkClicksClosesAndLetsTheNextMessageThrough) {
  const Box& box = GetParam();
  box.show(*stage, "first");
  ASSERT_TRUE(harness.tap("Button_queding"));
  // The whole list is compared, so this also shows that opening the box makes no sound.
  EXPECT_EQ(audio->calls(), std::vector<std::string>({"setEffectsVolume 1", "playEffect sound/click.mp3"}));
  EXPECT_FALSE(box.isShown());
  EXPECT_TRUE(stage->children().empty());

  box.show(*stage, "next");
  EXPECT_TRUE(box.isShown());
  EXPECT_EQ(shownText(), "next");
}

TEST(MessageBoxesTest, TheTwoBoxesAreIndependentAndUseTheirOwnLayouts) {
  test_support::AppHarness harness;
  auto stage = std::make_shared<test_support::RecordingStage>();
  harness.run(stage);
  ErrorDialog::show(*stage, "small");
  ErrorBigDialog::show(*stage, "big");
  // Two children prove that each box keeps its own open state. With a shared one, the second call
  // would have been dropped.
  ASSERT_EQ(stage->children().size(), 2u);
  EXPECT_TRUE(ErrorDialog::isDialogShown());
  EXPECT_TRUE(ErrorBigDialog::isDialogShown());
  // The big one has the larger box.
  auto smallBox = stage->children()[0]->children().back();
  // The last child of each dialog node is taken as its box, and the areas are compared.
  auto bigBox = stage->children()[1]->children().back();
  EXPECT_GT(bigBox->size().width * bigBox->size().height, smallBox->size().width * smallBox->size().height);
  // The search starts at the second box because both have a label of this name.
  EXPECT_EQ(stage->children()[1]->find<platform::Label>("Label_error")->text(), "big");
}

TEST(MessageBoxesTest, ABoxOnLayer100StaysUnderAResultOnLayer101) {
  test_support::AppHarness harness;
  auto stage = std::make_shared<test_support::RecordingStage>();
  harness.run(stage);
  auto result = platform::Layout::fromString(R"({"root": {"type": "Panel", "name": "Panel_result", "size": [2400, 960],
                                                 "touch": true, "children": [{"type": "Button", "name": "Button_result_ok",
                                                 "pos": [360, 480], "size": [200, 80]}]}})");
  stage->addChild(result, GameConstant::DialogLayer2);
  ErrorDialog::show(*stage, "under the result");
  // The result was added first and is still last in the list, so children are ordered by z-order:
  // layer 101 comes after 100.
  EXPECT_EQ(stage->children().back(), result);
  // The box cannot be reached until the result closes.
  harness.app().touchBegan({platform::Screen::cx(), 480});
  // Read while the touch is still down, before touchEnded() finishes it. The front entry is the
  // node that takes the touch first.
  const auto claimants = harness.app().touchClaimants();
  harness.app().touchEnded({platform::Screen::cx(), 480});
  ASSERT_FALSE(claimants.empty());
  EXPECT_EQ(claimants.front()->name(), "Button_result_ok");
  EXPECT_TRUE(ErrorDialog::isDialogShown());
  result->removeFromParent();
  // Once the result is gone, the same box answers again without being reopened.
  ASSERT_TRUE(harness.tap("Button_queding"));
  EXPECT_FALSE(ErrorDialog::isDialogShown());
}

}  // namespace
