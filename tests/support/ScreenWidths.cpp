/*
 * Brings a screen or dialog to the wanted width and hands it to the screen standard; both entry
 * points end in the same check.
 */
#include "support/ScreenWidths.h"

#include <memory>
#include <utility>

#include "support/RecordingStage.h"

namespace test_support {

void expectAfterResize(AppHarness& harness, int width, bool resized, const std::string& what,
                       const ScreenChecks& checks) {
  if (resized) {
    harness.resizeWidth(width);
    harness.advance(0.1f);
  }
  expectScreenStandard(harness, what, checks);
}

void expectDialogMeetsScreenStandard(AppHarness& harness, int width, bool resized, const std::string& what,
                                     const std::function<void(Stage&)>& show, std::vector<std::string> alsoInside) {
  auto stage = std::make_shared<FakeMainStage>();
  harness.run(stage);
  // Hiding comes before show runs, so only the children the stage made itself disappear and
  // whatever show adds stays visible.
  for (const auto& child : stage->children()) child->setVisible(false);
  show(*stage);
  harness.advance(0.1f);
  expectAfterResize(harness, width, resized, what, {.alsoInside = std::move(alsoInside), .background = false});
}

}  // namespace test_support
