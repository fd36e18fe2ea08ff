#include "app/scenes/WideBackdrop.h"

#include "app/models/Dialogs/DialogFrame.h"
#include "platform/Application.h"

namespace WideBackdrop {

void fit(const platform::Node& layout) {
  // Half a unit of slack: a window of the design width shows nothing beside the column.
  const bool wider = platform::Screen::width() > 2 * DialogFrame::kHalfWidth + 0.5f;
  for (const char* name : {"Image_bg_left", "Image_bg_right"})
    if (auto side = layout.findByName(name)) side->setVisible(wider);
}

}  // namespace WideBackdrop
