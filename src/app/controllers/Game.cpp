/*
 * Prepares a run by filling the market first, with tutorial set 1 while TeachState is on and an
 * ordinary item change otherwise, then resetting warehouse, player, calendar and goals.
 */
#include "app/controllers/Game.h"

#include "app/models/GameGoal/GameGoal.h"
#include "app/models/MarketBgData/MarketBgData.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"

void Game::initGameData(Stage& stage) {
  if (TeachState::get()) {
    MarketBgData::TeachDataSet(stage, 1, false);
  } else {
    MarketBgData::itemsChangeOnce(stage, false);
  }
  WarehouseBgData::initWarehouse(stage);
  PlayerInfo::initWhenNewGame(stage);
  TopInfo::init(stage);
  GameGoal::init();
}
