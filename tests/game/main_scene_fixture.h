// The real main screen on a headless application, played by node name: a save folder with the
// real save file, a recording audio backend, seeded draws, and the taps of a player (start a run,
// press the market button, read and close the pop-ups, buy and sell through the dialogs).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MyApp/MyApp.h"
#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/GoodsCountDialog.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/Market/Market.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/scenes/MainScene.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "platform/SaveFacility.h"
#include "app/models/TeachShown/TeachShown.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

namespace main_scene_test {

inline std::string slot(const char* kind, int i, const char* part = "name") {
  return std::string("Label_") + kind + "_" + std::to_string(i) + "_" + part;
}

class MainSceneFixture : public ::testing::Test {
 protected:
  enum class Launch { Later, First };
  // Enters the main screen at a window of that size (pixels). On a later launch the tutorial has
  // been offered already and does not open; on the first launch ever it opens over the screen.
  void enter(int windowWidth = 720, int windowHeight = 960, std::uint64_t seed = 1, Launch launch = Launch::Later) {
    TeachShown::set(launch == Launch::Later);
    platform::Audio::setBackend(audio);
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    platform::Random::seed(seed);
    h = std::make_unique<test_support::AppHarness>(windowWidth, windowHeight);
    MyApp::registerScenes(h->app());
    h->app().enterScene("MainScene");
    h->advance(0.2f);
  }

  // The start button, then the start dialog's start: a run in PLAY with the standard opening.
  void startRun() {
    ASSERT_TRUE(h->tap("Button_kaishi_youxi"));
    ASSERT_TRUE(h->tap("Button_kaishi_youxi"));  // the dialog's, lying on top
    ASSERT_TRUE(GameState::isInPlay());
  }

  // Taps OK on every pop-up and message box on screen, topmost first.
  void closePopups() {
    for (int guard = 0; guard < 50; ++guard) {
      auto ok = h->findForTap("Button_queding");
      if (!ok || !h->tapAsPlayer(ok)) return;
    }
    ADD_FAILURE() << "pop-ups keep coming";
  }

  // One market press with its pop-ups read; the player is kept healthy so the year runs out.
  void passWeek() {
    PlayerInfo_Jiankang_data::add(100);
    PlayerInfo::update_jiangkan_xinyu();
    ASSERT_TRUE(h->tap("Button_shichang"));
    closePopups();
  }

  // Market slot i lists its goods at `price` (the week's roll decides which goods).
  ItemBase::Ptr listAt(int i, int price) {
    auto item = MarketBgData::getIndex_I_Item(i);
    item->setPrice(price);
    Market::showHuoWu_I_Info(i, item->getMarketPath(), price);
    return item;
  }
  static void setMoney(double cash, double deposit) {
    PlayerMoney::setPlayerMoney(cash);
    PlayerCunkuan::setPlayerCunkuan(deposit);
    PlayerInfo::updatePlayerTotalMoney();
  }

  // Taps the entry box (which empties it) and types `count` into it.
  bool typeCount(const std::string& count) {
    if (!h->tap(GoodsCountDialog::kEntryBox)) return false;
    return count.empty() || h->type(count);
  }
  std::string entryText() const {
    auto box = h->find<platform::EditBox>(GoodsCountDialog::kEntryBox);
    return box ? box->text() : "(no entry box)";
  }
  // Market slot i, the count, the buy dialog's OK.
  void buy(int i, const std::string& count) {
    ASSERT_TRUE(h->tap(slot("huowu", i)));
    ASSERT_TRUE(typeCount(count));
    ASSERT_TRUE(h->tap("Button_mairu"));
  }
  // Warehouse slot i, the count, the sell dialog's OK.
  void sell(int i, const std::string& count) {
    ASSERT_TRUE(h->tap(slot("wuhuo", i)));
    ASSERT_TRUE(typeCount(count));
    ASSERT_TRUE(h->tap("Button_maichu"));
  }

  // The message box's text, "" when none is open.
  std::string message() const {
    if (!ErrorDialog::isDialogShown()) return "";
    auto label = h->find<platform::Label>("Label_error");
    return label ? label->text() : "(no Label_error)";
  }
  std::string text(std::string_view name) const {
    auto label = h->find<platform::Label>(name);
    return label ? label->text() : "(no label " + std::string(name) + ")";
  }
  bool visible(std::string_view name) const {
    auto node = h->find(name);
    return node && node->isVisible();
  }
  bool enabled(std::string_view name) const {
    auto button = h->find<platform::Button>(name);
    return button && button->isEnabled();
  }
  int clicks() const {
    int n = 0;
    for (const auto& call : audio->calls()) n += call == "playEffect sound/click.mp3";
    return n;
  }

  test_support::TempFolder folder;  // the save folder, made before the facility is set up
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::unique_ptr<test_support::AppHarness> h;
};

}  // namespace main_scene_test
