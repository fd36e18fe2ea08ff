// A main screen stand-in for the game-model tests: a headless application running a recording
// stage that carries a small panel layout (week label, market and warehouse slots, capacity and
// player labels) bound to the models the way the main scene binds them, a news layout of our
// own so that pop-ups can be read back, and a recording audio backend.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/SellItemsDialog.h"
#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/Market/Market.h"
#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerInfo/PlayerInfo_xianjin.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/models/Warehouse/Warehouse.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/FileUtils.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/TempFolder.h"

namespace model_test {

// A news pop-up found on the stage.
struct ShownNews {
  std::string title;
  std::string neirong;
  std::string picture;  // the picture the pop-up placed for its picture id, "" for none
  int zOrder = 0;
  friend bool operator==(const ShownNews&, const ShownNews&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownNews& n) {
  return out << "{\"" << n.title << "\", \"" << n.neirong << "\", \"" << n.picture << "\", z " << n.zOrder << "}";
}

inline std::string slotName(const char* kind, int i, const char* part) {
  return std::string("Label_") + kind + "_" + std::to_string(i) + "_" + part;
}

// The panel nodes of the main layout, at places where every slot button can be tapped.
inline std::string panelLayoutJson() {
  std::string children;
  auto add = [&children](const std::string& widget) {
    if (!children.empty()) children += ",";
    children += widget;
  };
  add(R"({"type": "Label", "name": "Label_shijian", "pos": [360, 920]})");
  for (int i = 1; i <= 5; ++i) {
    const std::string x = std::to_string(80 + 130 * (i - 1));
    add(R"({"type": "Button", "name": ")" + slotName("huowu", i, "name") + R"(", "pos": [)" + x +
        R"(, 760], "size": [110, 90]})");
    add(R"({"type": "Label", "name": ")" + slotName("huowu", i, "price") + R"(", "pos": [)" + x + R"(, 700]})");
    add(R"({"type": "Button", "name": ")" + slotName("wuhuo", i, "name") + R"(", "pos": [)" + x +
        R"(, 520], "size": [110, 90]})");
    add(R"({"type": "Label", "name": ")" + slotName("wuhuo", i, "price") + R"(", "pos": [)" + x + R"(, 460]})");
    add(R"({"type": "Label", "name": ")" + slotName("wuhuo", i, "cnt") + R"(", "pos": [)" + x + R"(, 430]})");
  }
  for (const char* name : {"Label_rongliang_zongshu", "Label_jiankang", "Label_xianjin", "Label_mingsheng",
                           "Label_cunkuan"}) {
    add(std::string(R"({"type": "Label", "name": ")") + name + R"(", "pos": [100, 200]})");
  }
  for (const char* name : {"Image_gantanhao_xinqing", "Image_gantanhao_mingsheng"}) {
    add(std::string(R"({"type": "Image", "name": ")") + name + R"(", "pos": [50, 150], "size": [20, 20]})");
  }
  return R"({"root": {"type": "Node", "name": "MainScene", "children": [)" + children + "]}}";
}

inline const char* newsLayoutJson() {
  return R"({"root": {"type": "Node", "name": "NewsDialog", "children": [
    {"type": "Image", "name": "Image_1", "pos": [360, 480], "size": [500, 400], "children": [
      {"type": "Image", "name": "Image_id", "pos": [250, 220], "size": [300, 150]}]},
    {"type": "Label", "name": "Label_title", "pos": [360, 640]},
    {"type": "Label", "name": "Label_neirong", "pos": [360, 360]},
    {"type": "Button", "name": "Button_queding", "pos": [360, 320], "size": [160, 60]}]}})";
}

// A purchase of n units of the market selection, as the buy dialog's OK makes it: the money
// check, the kinds check, the space check, then the merge or append, the space, the payment and
// the refresh. Returns the refusal text, or "" when bought.
inline std::string purchase(const ItemBase::Ptr& goods, int n) {
  const int price = goods->getPrice();
  if (!PlayerTotalMoney::canAffordNum(price, n))
    return "你最多只买得起:" + std::to_string(PlayerTotalMoney::getMaxAffordNum(price)) + "个";
  if (!WarehouseBgData::canBuyItem_kind(goods)) return "仓库最多只能买入5种商品。";
  if (!WarehouseBgData::canBuyItem_cnt(n)) {
    const int free = Warehouse_kefang_cnt::getKefangCnt();
    return free != 0 ? "仓库只够放下" + std::to_string(free) + "个商品。" : "仓库已经放满了。";
  }
  const int k = WarehouseBgData::isItemInWarehouse(goods);
  if (k == -1) {
    WarehouseBgData::addItem(goods);
    Warehouse_AverPrice::insertAverPrice(price);
    Warehouse_ItemsCnt::insertCnt(n);
  } else {
    const double oldValue = double(Warehouse_AverPrice::getAverPrice_Index_I(k)) * *Warehouse_ItemsCnt::getCnt_Index_I(k);
    Warehouse_ItemsCnt::addCnt_Index_I(k, n);
    const int count = *Warehouse_ItemsCnt::getCnt_Index_I(k);
    Warehouse_AverPrice::setAverPrice_Index_I(k, static_cast<int>(std::floor((oldValue + double(price) * n) / count)));
  }
  Warehouse_kefang_cnt::minus_kefangCnt(n);
  PlayerTotalMoney::minusPlayerTotalMoney(double(price) * n);
  WarehouseBgData::updateAllWarehouseUI();
  WarehouseBgData::update_KefangCnt();
  PlayerInfo::updatePlayerTotalMoney();
  return "";
}

// A sale of n units of held goods k at this week's price, as the sell dialog's OK makes it.
// Returns the refusal text, or "" when sold.
inline std::string sale(int k, int n) {
  return SellItemsDialog::sell(WarehouseBgData::getIndex_I_Item(k), k, n);
}

// Units held over all entries.
inline int unitsHeld() {
  int units = 0;
  for (int i = 1; i <= WarehouseBgData::len; ++i) units += Warehouse_ItemsCnt::getCnt_Index_I(i).value_or(0);
  return units;
}

class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Audio::setBackend(audio);
    temp.write("image/UI_json/NewsDialog/NewsDialog.json", newsLayoutJson());
    platform::FileUtils::addSearchPath(temp.path().string());
    stage = std::make_shared<test_support::RecordingStage>();
    h.run(stage);
    layout = platform::Layout::fromString(panelLayoutJson());
    stage->addChild(layout, 1);
    buildLikeMainScene();
  }

  // The binding and first fill of the main scene's construction, then the goods.
  void buildLikeMainScene() {
    TopInfo::setFromMainStage(label("Label_shijian"));
    std::array<platform::Button::Ptr, 5> marketButtons, warehouseButtons;
    std::array<platform::Label::Ptr, 5> marketPrices, warehousePrices, warehouseCnts;
    for (int i = 1; i <= 5; ++i) {
      marketButtons[i - 1] = button(slotName("huowu", i, "name"));
      marketPrices[i - 1] = label(slotName("huowu", i, "price"));
      warehouseButtons[i - 1] = button(slotName("wuhuo", i, "name"));
      warehousePrices[i - 1] = label(slotName("wuhuo", i, "price"));
      warehouseCnts[i - 1] = label(slotName("wuhuo", i, "cnt"));
    }
    Market::setNameFromMainStage(*stage, marketButtons);
    Market::setPriceFromMainStage(marketPrices);
    Warehouse::setNameFromMainStage(*stage, warehouseButtons);
    Warehouse::setPriceFromMainStage(warehousePrices);
    Warehouse::setCntFromMainStage(warehouseCnts);
    Warehouse::setRongliang_zongshu_FromMainStage(label("Label_rongliang_zongshu"));
    PlayerInfo::setFromMainStage(label("Label_jiankang"), label("Label_xianjin"), label("Label_mingsheng"),
                                 label("Label_cunkuan"), layout->findByName("Image_gantanhao_xinqing"),
                                 layout->findByName("Image_gantanhao_mingsheng"));
    GameState::setGamePause();
    TopInfo::init(*stage);
    PlayerInfo::init(*stage);
    Market::init(*stage);
    WarehouseBgData::initWarehouse(*stage);
    MarketBgData::createAllItems();
  }

  platform::Label::Ptr label(const std::string& name) const { return layout->find<platform::Label>(name); }
  platform::Button::Ptr button(const std::string& name) const { return layout->find<platform::Button>(name); }
  std::string text(const std::string& name) const { return label(name)->text(); }
  bool visible(const std::string& name) const { return layout->findByName(name)->isVisible(); }

  // Every news pop-up on the stage, bottom to top.
  std::vector<ShownNews> news() const {
    std::vector<ShownNews> found;
    for (const auto& child : stage->children()) {
      auto title = child->find<platform::Label>("Label_title");
      if (!title) continue;
      auto neirong = child->find<platform::Label>("Label_neirong");
      found.push_back({title->text(), neirong ? neirong->text() : "", placedPicture(child), child->zOrder()});
    }
    return found;
  }
  // The picture a pop-up added to its panel "Image_1" beside the placeholder "Image_id".
  static std::string placedPicture(const platform::Node::Ptr& popup) {
    auto panel = popup->findByName("Image_1");
    if (!panel) return "";
    for (const auto& child : panel->children()) {
      auto image = std::dynamic_pointer_cast<platform::ImageView>(child);
      if (image && image->name() != "Image_id") return image->texturePath();
    }
    return "";
  }
  std::vector<std::string> newsTitles() const {
    std::vector<std::string> titles;
    for (const auto& n : news()) titles.push_back(n.title);
    return titles;
  }
  // Takes every pop-up off the stage, as if the player had read them all.
  void closeAllNews() {
    for (auto child : std::vector<platform::Node::Ptr>(stage->children())) {
      if (child->findByName("Label_title")) child->removeFromParent();
    }
    UniqueNewsDialog::setDialogNotShown();
    NewsDialog::setDialogNotShown();
  }

  int clicks() const {
    int n = 0;
    for (const auto& call : audio->calls()) n += call == "playEffect sound/click.mp3";
    return n;
  }

  // Draws scripted for the next operation must all be used by it.
  static void expectScriptUsed() { EXPECT_EQ(platform::Random::pendingScripted(), 0u) << "draws left unused"; }

  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  test_support::TempFolder temp;
  test_support::AppHarness h;
  std::shared_ptr<test_support::RecordingStage> stage;
  platform::Node::Ptr layout;
};

}  // namespace model_test
