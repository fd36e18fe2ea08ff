// What the two end-of-run confirmations share (JieShuDialog after week 52 or from the settings,
// LijiJieShuDialog once every goal is bought): they differ only in layout and layer.
#pragma once
#include <string_view>

#include "app/models/Dialogs/DialogFrame.h"

class Stage;

namespace EndConfirm {

// Opens `module`'s layout at `layer` and wires "Button_jieshu_youxi" (end the run and show its
// result) and "Button_quxiao_youxi" (back to the run). `setNotShown` clears the caller's flag.
// The caller does the shown check and sets its flag afterwards.
void open(Stage& stage, std::string_view module, int layer, DialogFrame::Action setNotShown);

// The confirm after the dialog has closed: pauses the run, shows the start button, judges the
// result and brings rented-out holds back. Only a run in play that has no result yet is ended;
// otherwise (before the first run, after a result) nothing is paid again.
void endRun(Stage& stage);

}  // namespace EndConfirm
