// One week tick of the game model: the market roll, the calendar, the financial market and the
// health and reputation step, with their news pop-ups added to a headless scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/controllers/Game.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/JinrongShichang/JinrongShichang.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerTotalMoney.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/scenes/Stage.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

class HeadlessStage : public Stage {};

// The pop-ups of the week are read and closed before the next press.
void closeNews(Stage& stage) {
  for (auto child : std::vector<platform::Node::Ptr>(stage.children())) child->removeFromParent();
  UniqueNewsDialog::setDialogNotShown();
  NewsDialog::setDialogNotShown();
}

void startRun(Stage& stage) {
  PlayerTotalMoney::initAllMoney();
  PlayerTotalMoney::saveMoney_to_yinhang();
  PlayerCunkuanType::setType_Gupiao();
  GameState::setGamePlay();
  Game::start(stage);
}

void BM_WeekTick(benchmark::State& state) {
  platform::Log::setSink([](const std::string&) {});
  platform::FileUtils::addSearchPath(LT_BENCH_RES_DIR);
  platform::Random::seed(12345);
  auto stage = std::make_shared<HeadlessStage>();
  MarketBgData::createAllItems();
  startRun(*stage);
  int week = 0;
  for (auto _ : state) {
    MarketBgData::itemsChangeOnce(*stage);
    TopInfo::passOneWeek(*stage);
    JinrongShichang::change(*stage);
    Jiankang_Mingsheng::change(*stage);
    state.PauseTiming();
    closeNews(*stage);
    if (++week == 52) {
      week = 0;
      startRun(*stage);
    }
    state.ResumeTiming();
  }
  platform::Log::setSink(nullptr);
}
BENCHMARK(BM_WeekTick);

}  // namespace
