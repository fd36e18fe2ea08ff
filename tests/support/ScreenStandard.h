// The screen standard, checked on the running scene at the harness's current window size.
//
// Every screen must work from 540 to 1707 units wide at 960 high. For the scene as it stands
// (call it after transitions and the taps that bring up what you want to check), the check finds:
//
//  - placement: every visible Button, EditBox and Label with text, and every node named in
//    `alsoInside` (markers, dialog panels, caption pictures), whose box lies even partly outside
//    the visible screen (0..Screen::width() across, 0..960 up). Parts cut away by a clipping
//    ancestor (a scroll view) do not count; a node wholly clipped away is not checked.
//  - pictures: every picture named in `picturesInside` (by file name, e.g. "logo_text.png"),
//    wherever a node draws it (an armature's bone included), must show wholly inside the screen:
//    for captions and logos baked into pictures.
//  - text: every text a Label or a Button title draws (TrueType or bitmap font), measured with
//    its own font the way the renderer lays it out (an edit box scrolls its own text): text that wraps onto more lines than its box is high, a line
//    wider than its box, or text that spills past a screen edge. A label without a box width grows
//    from its position and never wraps: its text must stay across its parent's box (the panel,
//    ribbon or button it is written on) when the parent has a width.
//  - background: the window rendered offscreen must have no uncovered (pure black) columns, so
//    black side bars are caught on wide windows. Turn off for a dialog shown on a bare test stage.
//
// Nodes named in `mayCrossEdge` (and everything below them) are let off the placement and text
// checks: decorations that are meant to run off an edge.
//
//   expectScreenStandard(harness, "title at 540");
//   expectScreenStandard(harness, "error box", {.alsoInside = {"Image_bg"}, .background = false});
#pragma once
#include <string>
#include <vector>

#include "support/AppHarness.h"

namespace test_support {

struct ScreenChecks {
  std::vector<std::string> alsoInside{};
  std::vector<std::string> picturesInside{};
  std::vector<std::string> mayCrossEdge{};
  bool background = true;
};

// One sentence per fault found, each naming the node (empty when the screen meets the standard).
std::vector<std::string> screenStandardProblems(AppHarness& harness, const ScreenChecks& checks = {});

// Adds a test failure per fault, prefixed by `what` and the visible width.
void expectScreenStandard(AppHarness& harness, const std::string& what, const ScreenChecks& checks = {});

}  // namespace test_support
