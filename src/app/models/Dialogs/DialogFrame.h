// The frame every dialog, page and screen layout is built on: its layout is named after its module,
// centred on the screen and added to the stage at its layer; the buttons it wires click first.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Button.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

class Stage;

namespace DialogFrame {

using Action = std::function<void()>;

// Half the width of every dialog layout: its root sits at x = screen centre - kHalfWidth.
inline constexpr float kHalfWidth = 360;

// "image/UI_json/<module>/<module>.json".
std::string layoutPath(std::string_view module);

// Loads the module's layout, centres it horizontally and adds it to the stage at `layer`.
// A missing layout still gives an (empty) root, so callers never get nullptr.
platform::Node::Ptr open(Stage& stage, std::string_view module, int layer);

// A screen point in the coordinates of a centred layout.
platform::Vec2 toLayout(platform::Vec2 screenPoint);
// The point `inset` units in from the top-right corner of the screen, in layout coordinates,
// so a control placed there stays in the corner on any screen width.
platform::Vec2 topRightCorner(float inset = 40);

// Sets the text of the label of that name below root; a missing label is skipped.
void setLabel(const platform::Node::Ptr& root, std::string_view name, const std::string& text);

// Makes the button of that name play the click and then run `action`. Returns the button, or
// nullptr when the layout has none (then nothing is wired).
platform::Button::Ptr wireButton(const platform::Node::Ptr& root, std::string_view name, Action action);

// The usual close: removes root and the extra nodes (for example a numeric entry box that was
// added to the scene), then runs `afterClose` (clear the shown flag, and whatever the dialog
// adds). Holds only weak links, so it may be stored in the dialog's own buttons.
Action closer(const platform::Node::Ptr& root, Action afterClose,
              const std::vector<platform::Node::Ptr>& alsoRemove = {});

// wireButton with closer.
platform::Button::Ptr wireCloseButton(const platform::Node::Ptr& root, std::string_view name, Action afterClose,
                                      const std::vector<platform::Node::Ptr>& alsoRemove = {});

// Plays the click sound (every button handler starts with it).
void playClick();

// A message box: `module`'s layout at DialogLayer1, "Label_error" showing `text`, and
// "Button_queding" closing it and running `afterClose`. The caller does the shown check.
void openMessageBox(Stage& stage, std::string_view module, const std::string& text, Action afterClose);

}  // namespace DialogFrame
