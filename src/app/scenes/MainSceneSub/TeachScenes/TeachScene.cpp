/*
 * Opening page 1 again does nothing, but tutorial mode and bar are still set.
 */
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene.h"

#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"
#include "app/scenes/Stage.h"

void TeachScene::show(Stage& stage) {
  TeachScene_1::show(stage);
  TeachState::set(true);
  stage.showBottom_kaishi();
}
