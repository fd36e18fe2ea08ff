// Backgrounds that reach past the 720-unit design width: beside the picture of the design column
// a layout carries the side parts "Image_bg_left" and "Image_bg_right". They show only while
// the screen is wider than the design, so a window that cannot show them never loads them.
#pragma once
#include "platform/Node.h"

namespace WideBackdrop {

// Shows or hides the side parts below `layout` for the current screen width. Call it when the
// layout is loaded and whenever the screen is resized; a layout without side parts is left as is.
void fit(const platform::Node& layout);

}  // namespace WideBackdrop
