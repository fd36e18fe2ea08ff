/*
 * Shows achievement counts on three tabs and the wealth ranking on a fourth. Opening the screen
 * collects weak pointers to its pages, buttons and labels in one shared structure, which the
 * focus, page and count functions then work through. Tab and tier numbers start at 1 while the
 * arrays start at 0, hence the repeated subtraction. Button pictures and page visibility are
 * switched by separate functions, so a tab press calls both.
 */
#include "app/models/Dialogs/ChengjiuDialog.h"

#include <array>
#include <memory>
#include <string>

#include "app/models/Chenghao/Chenghao.h"
#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/Mingci/Mingci.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/ScrollView.h"

namespace {

constexpr int kTabs = 4;
constexpr int kTiers = 10;
// A 1-based tab number, like the arguments of focus and setScrollShow.
constexpr int kWealthTab = 4;

struct Tab {
  const char* button;
  const char* page;
  const char* countLabel;  // followed by the tier number; nullptr for the wealth page
  const char* chosenPicture;
  const char* otherPicture;
  // Null for the wealth page, which has no tier counts.
  int (*count)(int tier);
};

// The row order defines the tab numbers. kFocus and the numbers passed to focus and updateCounts
// follow it, so moving a row means changing them too.
const std::array<Tab, kTabs> kTabTable = {{
    {"Button_fangzi", "ScrollView_fangzi", "Label_fangzi_cnt", "image/MainScene/ChengjiuDialog/_0005_fangzi_C.png",
     "image/MainScene/ChengjiuDialog/_0004_fangzi_notC.png", Chengjiu_fangzi::getIndex_Value},
    {"Button_chezi", "ScrollView_chezi", "Label_chezi_cnt", "image/MainScene/ChengjiuDialog/_0001_chezi_C.png",
     "image/MainScene/ChengjiuDialog/_0000_chezi_notC.png", Chengjiu_chezi::getIndex_Value},
    {"Button_meizi", "ScrollView_meizi", "Label_meizi_cnt", "image/MainScene/ChengjiuDialog/_0003_meizi_C.png",
     "image/MainScene/ChengjiuDialog/_0002_meizi_notC.png", Chengjiu_meizi::getIndex_Value},
    {"Button_caifubang", "ScrollView_caifubang", nullptr, "image/MainScene/ChengjiuDialog/caifubang_C.png",
     "image/MainScene/ChengjiuDialog/caifubang_notC.png", nullptr},
}};

// The nodes of the open screen; weak, so a screen that is gone leaves nothing to update.
struct OpenScreen {
  std::array<std::weak_ptr<platform::ScrollView>, kTabs> pages;
  std::array<std::weak_ptr<platform::Button>, kTabs> tabs;
  // Indexed by tab, then tier; the row of the wealth tab stays empty.
  std::array<std::array<std::weak_ptr<platform::Label>, kTiers>, kTabs> counts;
};

bool isShown_ = false;
OpenScreen screen_;

// Repaints every tab button, so the previously chosen one falls back without being remembered. The
// pressed picture is set as well, so that a held button keeps the look of its state.
void focus(int chosen) {
  for (int i = 0; i < kTabs; ++i) {
    auto button = screen_.tabs[i].lock();
    if (!button) continue;
    const char* picture = i + 1 == chosen ? kTabTable[i].chosenPicture : kTabTable[i].otherPicture;
    button->loadTextureNormal(picture);
    button->loadTexturePressed(picture);
  }
}

// Expects a tab that has counts, 1 to 3. Tab 2 and tier 3 write Chengjiu_chezi::getIndex_Value(3)
// to counts[1][2]. Labels that no longer exist are skipped.
void updateCounts(int tab) {
  const Tab& t = kTabTable[tab - 1];
  for (int tier = 1; tier <= kTiers; ++tier)
    if (auto label = screen_.counts[tab - 1][tier - 1].lock()) label->setString(std::to_string(t.count(tier)));
}

// Must stay in the order of kTabTable, since the tab handlers index it with tab - 1.
void (*const kFocus[kTabs])() = {ChengjiuDialog::setFangziFocus, ChengjiuDialog::setCheziFocus,
                                 ChengjiuDialog::setMeiziFocus, ChengjiuDialog::setCaifubangFocus};

}  // namespace

bool ChengjiuDialog::isDialogShown() { return isShown_; }
void ChengjiuDialog::setDialogShown() { isShown_ = true; }
void ChengjiuDialog::setDialogNotShown() { isShown_ = false; }

void ChengjiuDialog::show(Stage& stage) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "ChengjiuDialog", GameConstant::DialogLayer1);
  setDialogShown();
  DialogFrame::wireCloseButton(root, "Button_likai", setDialogNotShown);

  // Drops the pointers of an earlier screen before the new nodes are looked up.
  screen_ = OpenScreen{};
  for (int i = 0; i < kTabs; ++i) {
    const Tab& t = kTabTable[i];
    screen_.pages[i] = root->find<platform::ScrollView>(t.page);
    const int tab = i + 1;
    // The handler copies the tab number; it runs long after the loop variable is gone.
    screen_.tabs[i] = DialogFrame::wireButton(root, t.button, [tab] {
      kFocus[tab - 1]();
      setScrollShow(tab);
    });
  }
  // Needs the tab buttons stored by the loop above; before that, focus would find nothing to
  // paint.
  setFangziFocus();
  // Collects labels such as Label_fangzi_cnt1 to Label_fangzi_cnt10. This has to happen before
  // setScrollShow(1), which writes the first page's counts into them.
  for (int i = 0; i < kTabs; ++i) {
    if (!kTabTable[i].countLabel) continue;
    for (int tier = 1; tier <= kTiers; ++tier)
      screen_.counts[i][tier - 1] = root->find<platform::Label>(kTabTable[i].countLabel + std::to_string(tier));
  }
  setScrollShow(1);
  // Rank and title are read once per opening; switching tabs does not refresh them.
  DialogFrame::setLabel(root, "Label_dangqian_mingci", std::to_string(Mingci::get()));
  DialogFrame::setLabel(root, "Label_caifu_chenghao", Chenghao::get());
}

// Ignores numbers outside 1 to 4. Counts are reread on each switch, so a page shows current values
// whenever it is chosen.
void ChengjiuDialog::setScrollShow(int index) {
  if (index < 1 || index > kTabs) return;
  if (index != kWealthTab) updateCounts(index);
  for (int i = 0; i < kTabs; ++i) {
    auto page = screen_.pages[i].lock();
    if (!page) continue;
    if (i + 1 == index) {
      // Returns the page to its starting offset, so an earlier scroll position is not kept.
      page->setScrollOffset({0, 0});
      page->show();
    } else {
      page->hide();
    }
  }
}

void ChengjiuDialog::setFangziFocus() { focus(1); }
void ChengjiuDialog::setCheziFocus() { focus(2); }
void ChengjiuDialog::setMeiziFocus() { focus(3); }
void ChengjiuDialog::setCaifubangFocus() { focus(kWealthTab); }
// The three update functions refresh the labels without switching pages; they do nothing when no
// screen exists.
void ChengjiuDialog::updateFangziNum() { updateCounts(1); }
void ChengjiuDialog::updateCheziNum() { updateCounts(2); }
void ChengjiuDialog::updateMeiziNum() { updateCounts(3); }
