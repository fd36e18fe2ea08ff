// The tutorial's fourteen pages: steps 1 to 13 and the end page, each a dialog module over its
// own layout "TeachScene_<n>.json" (the end page "TeachScene_jieshu.json"), laid over the main
// screen at HelpLayer1 (the end page at DialogLayer1).
//
// Step 1 offers "teach me" (step 2) or "skip" (the end page). Steps 4 and 8 to 13 explain and go
// on at a tap anywhere ("Button_all_bg"). Steps 2, 3, 5, 6 and 7 point at the control they wait
// for and leave it usable under the page; their hooks (TeachScene_2.h .. TeachScene_7.h) close
// them once the player has used it. The end page's OK ends tutorial mode, pauses the run and
// brings back the start button, so the tutorial run is thrown away.
//
// Progress lives only in the pages' shown flags and is never saved.
#pragma once

class Stage;

namespace TeachPages {

inline constexpr int kLastStep = 13;
inline constexpr int kEndPage = kLastStep + 1;

// Shows page `page` (1..kEndPage) on the stage unless it is shown already.
void show(Stage& stage, int page);
bool isShown(int page);
void setShown(int page, bool shown);
// Closes waiting step `step` and shows the next one; nothing when that step is not shown.
void closeWaitingStep(Stage& stage, int step);

}  // namespace TeachPages

// The dialog-module face of page `Page`.
template <int Page>
class TeachPage {
 public:
  static bool isDialogShown() { return TeachPages::isShown(Page); }
  static void setDialogShown() { TeachPages::setShown(Page, true); }
  static void setDialogNotShown() { TeachPages::setShown(Page, false); }
  static void show(Stage& stage) { TeachPages::show(stage, Page); }
};

using TeachScene_1 = TeachPage<1>;
using TeachScene_4 = TeachPage<4>;
using TeachScene_8 = TeachPage<8>;
using TeachScene_9 = TeachPage<9>;
using TeachScene_10 = TeachPage<10>;
using TeachScene_11 = TeachPage<11>;
using TeachScene_12 = TeachPage<12>;
using TeachScene_13 = TeachPage<13>;
using TeachScene_jieshu = TeachPage<TeachPages::kEndPage>;
