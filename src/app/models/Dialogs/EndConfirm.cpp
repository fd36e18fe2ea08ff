/*
 * Opens an end-of-run confirmation and, on a yes, closes it before endRun pauses the run and has
 * ResultJudger judge it. Cancel uses the same close action and leaves the run untouched.
 */
#include "app/models/Dialogs/EndConfirm.h"

#include <memory>

#include "app/models/AdManager/AdManager.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameState/GameState.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/scenes/Stage.h"

namespace EndConfirm {

void open(Stage& stage, std::string_view module, int layer, DialogFrame::Action setNotShown) {
  auto root = DialogFrame::open(stage, module, layer);
  auto weakStage = std::weak_ptr<Stage>(std::static_pointer_cast<Stage>(stage.shared_from_this()));
  auto close = DialogFrame::closer(root, setNotShown);
  // close comes first, so the caller's shown flag is already clear when the result is judged; the
  // weak link covers a stage that is gone by then.
  DialogFrame::wireButton(root, "Button_jieshu_youxi", [close, weakStage] {
    close();
    if (auto s = weakStage.lock()) endRun(*s);
  });
  DialogFrame::wireButton(root, "Button_quxiao_youxi", close);
}

void endRun(Stage& stage) {
  if (!GameState::isInPlay() || ResultJudger::runHasResult()) return;
  GameState::setGamePause();
  stage.showBottom_kaishi();
  ResultJudger::judgeResult(stage);
  GameDataRW::readEwaiHuocang();
  AdManager::showFullAd();
}

}  // namespace EndConfirm
