/*
 * Builds the run screen from one layout and passes the weeks of a run. The panel models first
 * receive their labels and buttons, then the bottom bar is wired, and the models are initialised
 * last because they write into those nodes. From then on control comes from the buttons: a market
 * press goes to weekTick, and the others open dialogs on this scene. A resize works out scales and
 * positions afresh from the current screen width.
 */
#include "app/scenes/MainScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/Dialogs/YewuDialogs/KucunDialog.h"
#include "app/models/Dialogs/YewuDialogs/LicaiDialog.h"
#include "app/models/Dialogs/YewuDialogs/MaifangDialog.h"
#include "app/models/Dialogs/YewuDialogs/PaomeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/XuancheDialog.h"
#include "app/models/Dialogs/YewuDialogs/YuleDialog.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/JinrongShichang/JinrongShichang.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/Market/Market.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/TeachShown/TeachShown.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/models/Warehouse/Warehouse.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_2.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_6.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace {

constexpr float kDesignWidth = 720;

// The layout's naming scheme: "huowu", 3 and "price" give "Label_huowu_3_price".
std::string slotNode(const char* kind, int i, const char* part) {
  return std::string("Label_") + kind + "_" + std::to_string(i) + "_" + part;
}

// A missing node, or one of another type, is logged and returned as null; building the screen goes
// on, so the receiver gets the null.
template <class T>
std::shared_ptr<T> need(const platform::Node::Ptr& root, const std::string& name) {
  auto node = root ? root->find<T>(name) : nullptr;
  if (!node) platform::Log::print("main screen: the layout has no node " + name);
  return node;
}

// Nodes are numbered 1 to 5 but the array starts at 0, so found[0] is slot 1. A missing slot stays
// null in its place and the others keep their index.
template <class T>
std::array<std::shared_ptr<T>, 5> slots(const platform::Node::Ptr& root, const char* kind, const char* part) {
  std::array<std::shared_ptr<T>, 5> found;
  for (int i = 1; i <= 5; ++i) found[i - 1] = need<T>(root, slotNode(kind, i, part));
  return found;
}

// The work buttons open their dialogs only during a run; outside it they do not even click.
void onWorkButton(const platform::Node::Ptr& layout, std::string_view name, DialogFrame::Action open) {
  auto button = layout->find<platform::Button>(name);
  if (!button) return;
  // The state is asked at each click, not at wiring time, since the buttons are wired once and
  // outlive many runs.
  button->onClick([open = std::move(open)] {
    if (!GameState::isInPlay()) return;
    DialogFrame::playClick();
    if (open) open();
  });
}

}  // namespace

MainScene::Ptr MainScene::create() {
  auto scene = std::make_shared<MainScene>();
  scene->build();
  return scene;
}

void MainScene::build() {
  // The game's only repeating timer: the hold-to-repeat of the start dialog's exchange buttons.
  // It runs for the scene's whole life, whether or not the dialog is open.
  schedule([](float) { StartDialog::step(); }, 0.1f);

  auto layout = DialogFrame::open(*this, "MainScene", 1);
  layout_ = layout;

  // Has to come before the init calls at the end, which work on the panels handed over here.
  bindPanels(layout);
  wireButtons(layout);
  showBottom_kaishi();

  settings_ = DialogFrame::wireButton(layout, kSettingsButton, [this] { SettingsDialog::show(*this); });
  placeSettingsButton();

  // First visit: the tutorial is saved as offered before the player has answered its first page.
  if (!TeachShown::get()) {
    TeachScene::show(*this);
    TeachShown::set(true);
    GameDataRW::writeTeachShown();
  }

  initButtonsPos(layout);
  fitPanels();
  GameState::setGamePause();

  TopInfo::init(*this);
  PlayerInfo::init(*this);
  Market::init(*this);
  WarehouseBgData::initWarehouse(*this);
  setWorkButtonsDisable();
  MarketBgData::createAllItems();
}

void MainScene::bindPanels(const platform::Node::Ptr& layout) {
  // The labels are looked up inside the panel column, but the two Image_gantanhao nodes further
  // down are looked up from the whole layout.
  auto panels = need<platform::Node>(layout, kPanels);
  TopInfo::setFromMainStage(need<platform::Label>(panels, "Label_shijian"));
  Market::setNameFromMainStage(*this, slots<platform::Button>(panels, "huowu", "name"));
  Market::setPriceFromMainStage(slots<platform::Label>(panels, "huowu", "price"));
  Warehouse::setNameFromMainStage(*this, slots<platform::Button>(panels, "wuhuo", "name"));
  Warehouse::setPriceFromMainStage(slots<platform::Label>(panels, "wuhuo", "price"));
  Warehouse::setCntFromMainStage(slots<platform::Label>(panels, "wuhuo", "cnt"));
  Warehouse::setRongliang_zongshu_FromMainStage(need<platform::Label>(panels, "Label_rongliang_zongshu"));
  PlayerInfo::setFromMainStage(need<platform::Label>(panels, "Label_jiankang"),
                               need<platform::Label>(panels, "Label_xianjin"),
                               need<platform::Label>(panels, "Label_mingsheng"),
                               need<platform::Label>(panels, "Label_cunkuan"),
                               need<platform::Node>(layout, "Image_gantanhao_xinqing"),
                               need<platform::Node>(layout, "Image_gantanhao_mingsheng"));
}

void MainScene::wireButtons(const platform::Node::Ptr& layout) {
  // The scene owns the layout and so its buttons; a strong link in their closures would keep the
  // scene alive for good. This also needs the scene to be owned by a shared_ptr already.
  std::weak_ptr<MainScene> weakSelf = std::static_pointer_cast<MainScene>(shared_from_this());
  // Wired without DialogFrame::wireButton, because weekTick plays the click itself and stays
  // silent outside a run.
  if (auto market = layout->find<platform::Button>(BottomBar::kMarketButton)) {
    market->onClick([weakSelf] {
      if (auto self = weakSelf.lock()) self->weekTick();
    });
  }
  // Investment, leisure, cargo holds, houses, dates, cars, in the bar's order.
  using Show = void (*)(Stage&);
  // Matched to BottomBar::kWorkButtons by index alone, so a change of order in one list must be
  // made in the other, or a button opens the wrong dialog.
  constexpr std::array<Show, BottomBar::kWorkButtons.size()> workDialogs = {
      LicaiDialog::show, YuleDialog::show, KucunDialog::show, MaifangDialog::show, PaomeiDialog::show,
      XuancheDialog::show};
  for (std::size_t i = 0; i < workDialogs.size(); ++i) {
    onWorkButton(layout, BottomBar::kWorkButtons[i], [weakSelf, show = workDialogs[i]] {
      if (auto self = weakSelf.lock()) show(*self);
    });
  }

  DialogFrame::wireButton(layout, BottomBar::kStartButton, [weakSelf] {
    auto self = weakSelf.lock();
    if (!self) return;
    // Pressing start is what tutorial step 2 asks for, so its page goes before the start dialog
    // opens.
    TeachScene_2::removeTeach2(*self);
    StartDialog::show(*self);
  });
  DialogFrame::wireButton(layout, BottomBar::kEndButton, [weakSelf] {
    if (auto self = weakSelf.lock()) JieShuDialog::show(*self);
  });
  bar_.bind(layout);
}

void MainScene::weekTick() {
  if (!GameState::isInPlay()) return;
  // The tutorial passes exactly one week, at its own fixed prices, while step 6 waits for it.
  const bool tutorial = TeachState::get();
  // During the tutorial, a press before step 6 is up only clicks: no price changes and no week
  // passes.
  if (tutorial && !TeachScene_6::isDialogShown()) {
    DialogFrame::playClick();
    return;
  }
  // Either branch sets the goods for the new week before the week counter moves on; the steps
  // after it are the same for the tutorial and a normal run.
  if (tutorial) {
    MarketBgData::TeachDataSet(*this, 2);
  } else {
    MarketBgData::itemsChangeOnce(*this);
  }
  TopInfo::passOneWeek(*this);
  JinrongShichang::change(*this);
  Jiankang_Mingsheng::change(*this);
  // Taken away only after the week has passed, because the check above needs step 6 to be showing.
  if (tutorial) TeachScene_6::removeTeach6(*this);
  DialogFrame::playClick();
}

// At a width of 1080 the bar's scale is 1.5, at 540 it is 0.75. Without a layout or bar nothing
// happens.
void MainScene::initButtonsPos(const platform::Node::Ptr& layout) {
  if (auto bar = layout ? layout->findByName(kBottomBar) : nullptr) bar->setScale(platform::Screen::width() / kDesignWidth);
}

// Capped at 1, so a wide screen does not enlarge the column: a width of 720 gives 1, a width of
// 432 gives 0.8.
void MainScene::fitPanels() {
  auto layout = layout_.lock();
  if (auto panels = layout ? layout->findByName(kPanels) : nullptr)
    panels->setScale(std::min(1.0f, platform::Screen::width() / kPanelsWidth));
}

void MainScene::placeSettingsButton() {
  if (auto settings = settings_.lock()) settings->setPosition(DialogFrame::topRightCorner(40));
}

void MainScene::onEnterScene() { MusicAndSound::myPlayMusic(config::MUSIC.loginMusic); }

// The scales come from the current width and not from oldWidth, so repeated resizes do not add up.
// The base class goes first, then this scene adjusts its own parts.
void MainScene::onScreenResized(float oldWidth) {
  Stage::onScreenResized(oldWidth);  // keeps the layout and the dialogs centred
  initButtonsPos(layout_.lock());
  fitPanels();
  placeSettingsButton();
}
